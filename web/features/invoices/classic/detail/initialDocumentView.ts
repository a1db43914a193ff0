import type { InvoiceRecord } from '../model/InvoiceRecord';

export type InvoiceDocumentView = 'invoice' | 'delivery-packet';

/** An invoice with a packet or with a charge for delivery or installation opens on the two copies. */
export function initialDocumentView(invoice: InvoiceRecord): InvoiceDocumentView {
  return invoice.print_delivery_packet || invoice.delivery_fee > 0 || invoice.installation_fee > 0
    ? 'delivery-packet'
    : 'invoice';
}

/** The record the document is made from under the chosen view. */
export const invoiceForView = (invoice: InvoiceRecord, view: InvoiceDocumentView): InvoiceRecord => ({
  ...invoice,
  print_delivery_packet: view === 'delivery-packet',
});
