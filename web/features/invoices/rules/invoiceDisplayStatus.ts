import { daysUntil } from '../../../core/dates/daysUntil';
import type { Invoice } from '../model/Invoice';
import type { InvoiceStatus } from '../model/InvoiceStatus';

/** What the invoice shows as: a Sent invoice is Overdue once its due day has passed with a balance, Pending until e-mailed. */
export function invoiceDisplayStatus(invoice: Invoice, now: Date = new Date()): InvoiceStatus {
  if (invoice.status !== 'Sent') return invoice.status;
  if (invoice.balanceDue > 0 && daysUntil(invoice.dueDate, now) < 0) return 'Overdue';
  return invoice.emailedAt ? 'Sent' : 'Pending';
}
