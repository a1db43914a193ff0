import type { InvoiceStatus } from '../model/InvoiceStatus';

export function isOpenStatus(status: InvoiceStatus): boolean {
  return status === 'Pending' || status === 'Sent' || status === 'Overdue';
}
