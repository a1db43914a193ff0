import { daysUntil } from '../../../core/dates/daysUntil';
import type { Invoice } from '../model/Invoice';
import { invoiceDisplayStatus } from './invoiceDisplayStatus';

/** Issued, not overdue, and due within the coming week (today included). */
export function isDueSoon(invoice: Invoice, now: Date = new Date()): boolean {
  const status = invoiceDisplayStatus(invoice, now);
  if (status !== 'Pending' && status !== 'Sent') return false;
  const days = daysUntil(invoice.dueDate, now);
  return days >= 0 && days <= 7;
}
