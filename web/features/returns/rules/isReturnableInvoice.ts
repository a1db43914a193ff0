import type { Invoice } from '../../invoices/index';

export function isReturnableInvoice(invoice: Pick<Invoice, 'status'>): boolean {
  return invoice.status !== 'Draft' && invoice.status !== 'Cancelled';
}
