import { type Invoice, WALK_IN_CUSTOMER } from '../../invoices/index';

export interface WaiverCustomerFields {
  customerName: string;
  customerPhone: string;
  customerEmail: string;
  address: string;
}

/** The customer of an invoice as a waiver's fields; a walk-in sale leaves the name to be typed. */
export function prefillFromInvoice(invoice: Invoice | null | undefined): WaiverCustomerFields {
  return {
    customerName: invoice && invoice.customerName !== WALK_IN_CUSTOMER ? (invoice.customerName ?? '') : '',
    customerPhone: invoice?.customerPhone ?? '',
    customerEmail: invoice?.customerEmail ?? '',
    address: invoice?.customerAddress ?? '',
  };
}
