import type { Invoice } from '../model/Invoice';

/** The part of the total paid, 0 to 1; an invoice of nothing has paid nothing. */
export function paidShare(invoice: Pick<Invoice, 'total' | 'amountPaid'>): number {
  return invoice.total > 0 ? Math.min(1, invoice.amountPaid / invoice.total) : 0;
}
