import type { Invoice } from '../model/Invoice';
import type { InvoiceStatus } from '../model/InvoiceStatus';
import { invoiceActions } from './invoiceActions';
import { invoiceDisplayStatus } from './invoiceDisplayStatus';
import { isOpenStatus } from './isOpenStatus';

/** The statuses the status select offers, in order; none means the status cannot be changed by hand. */
export function invoiceStatusOptions(invoice: Invoice, now: Date = new Date()): InvoiceStatus[] {
  const actions = invoiceActions(invoice, now);
  const hasEmail = invoice.customerEmail.trim() !== '';
  const options: InvoiceStatus[] = [];
  if (actions.send) {
    options.push('Pending');
    if (hasEmail) options.push('Sent');
  } else if (actions.recordPayment || isOpenStatus(invoiceDisplayStatus(invoice, now))) {
    if (hasEmail && !invoice.emailedAt) options.push('Sent');
    if (actions.recordPayment) options.push('Paid');
  }
  if (actions.cancel) options.push('Cancelled');
  return options;
}
