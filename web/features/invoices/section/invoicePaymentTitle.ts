import type { Invoice } from '../model/Invoice';
import type { InvoiceStatus } from '../model/InvoiceStatus';
import { invoiceActions } from '../rules/invoiceActions';

/** Why the payment button is off, where it is. */
export function invoicePaymentTitle(invoice: Invoice, status: InvoiceStatus, t: (key: string) => string): string | undefined {
  if (invoiceActions(invoice).recordPayment) return undefined;
  if (status === 'Draft') return t('table.sendBeforePayment');
  if (status === 'Paid') return t('table.paidInFull');
  return t('table.noBalance');
}
