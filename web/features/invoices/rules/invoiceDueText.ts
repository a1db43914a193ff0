import { daysUntil } from '../../../core/dates/daysUntil';
import type { Invoice } from '../model/Invoice';
import { formatInvoiceDate } from './formatInvoiceDate';
import { invoiceDisplayStatus } from './invoiceDisplayStatus';
import { invoiceText } from './invoiceText';

export function invoiceDueText(invoice: Invoice, now: Date = new Date()): string {
  const status = invoiceDisplayStatus(invoice, now);
  if (status === 'Paid') return invoice.paidAt ? invoiceText('due.paidOn', { date: formatInvoiceDate(invoice.paidAt) }) : invoiceText('due.paid');
  if (status === 'Cancelled' || status === 'Draft') return '';
  const days = daysUntil(invoice.dueDate, now);
  if (days < 0) return invoiceText('due.overdue', { count: -days });
  if (days === 0) return invoiceText('due.today');
  return invoiceText('due.inDays', { count: days });
}
