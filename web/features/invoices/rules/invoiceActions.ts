import { daysUntil } from '../../../core/dates/daysUntil';
import type { Invoice } from '../model/Invoice';
import { invoiceDisplayStatus } from './invoiceDisplayStatus';
import { isOpenStatus } from './isOpenStatus';

export interface InvoiceActions {
  send: boolean;
  recordPayment: boolean;
  email: boolean;
  pdf: boolean;
  remind: boolean;
  cancel: boolean;
  delete: boolean;
}

/** What may be done with the invoice as it shows now. */
export function invoiceActions(invoice: Invoice, now: Date = new Date()): InvoiceActions {
  const status = invoiceDisplayStatus(invoice, now);
  const open = isOpenStatus(status);
  return {
    send: status === 'Draft',
    recordPayment: open && invoice.balanceDue > 0,
    email: open || status === 'Paid',
    pdf: status !== 'Cancelled',
    remind: status === 'Overdue' || (status === 'Sent' && daysUntil(invoice.dueDate, now) <= 3),
    cancel: (status === 'Draft' || open) && invoice.amountPaid === 0,
    delete: status === 'Draft',
  };
}
