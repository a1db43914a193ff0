import type { Invoice } from '../model/Invoice';
import type { InvoiceDocumentVariant } from './InvoiceDocumentInput';

/** The number comes from the server and ends up as a file in the temporary folder: only safe characters stay. */
export function invoicePdfFileName(invoice: Pick<Invoice, 'number'>, variant: InvoiceDocumentVariant = 'invoice'): string {
  const base = invoice.number.replace(/[^A-Za-z0-9_-]/g, '_');
  return variant === 'delivery-packet' ? `${base}-delivery-packet.pdf` : `${base}.pdf`;
}
