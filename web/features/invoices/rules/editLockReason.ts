import type { Invoice } from '../model/Invoice';
import { invoiceDisplayStatus } from './invoiceDisplayStatus';
import { invoiceText } from './invoiceText';

/** Why an issued invoice's items, amounts and date are fixed. */
export function editLockReason(invoice: Invoice, now: Date = new Date()): string {
  if (invoiceDisplayStatus(invoice, now) === 'Paid') return invoiceText('editLocked.paid');
  if (invoice.amountPaid > 0) return invoiceText('editLocked.withPayments');
  return invoiceText('editLocked.issued');
}
