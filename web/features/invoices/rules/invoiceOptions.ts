import type { InvoiceStatus } from '../model/InvoiceStatus';
import type { PaymentOption } from '../model/paymentOptions';
import type { InvoiceFilters } from './InvoiceFilters';

export interface InvoiceOption<T extends string> {
  value: T;
  /** Key in the invoices namespace; read when the list is shown, so it follows the language. */
  labelKey: string;
}

export const INVOICE_PERIOD_OPTIONS: readonly InvoiceOption<InvoiceFilters['period']>[] = [
  { value: 'all', labelKey: 'period.all' },
  { value: 'month', labelKey: 'period.month' },
  { value: '30d', labelKey: 'period.30d' },
  { value: 'quarter', labelKey: 'period.quarter' },
  { value: 'year', labelKey: 'period.year' },
];

export const INVOICE_SORT_OPTIONS: readonly InvoiceOption<InvoiceFilters['sort']>[] = [
  { value: 'newest', labelKey: 'sort.newest' },
  { value: 'oldest', labelKey: 'sort.oldest' },
  { value: 'due', labelKey: 'sort.due' },
  { value: 'amount', labelKey: 'sort.amount' },
  { value: 'balance', labelKey: 'sort.balance' },
];

export const INVOICE_DUE_OPTIONS: readonly InvoiceOption<InvoiceFilters['due']>[] = [
  { value: 'all', labelKey: 'dueFilter.all' },
  { value: 'next7', labelKey: 'dueFilter.next7' },
];

export const PAYMENT_TERM_OPTIONS: readonly InvoiceOption<PaymentOption>[] = [
  { value: 'Cash', labelKey: 'paymentTerms.cash' },
  { value: 'Credit Card', labelKey: 'paymentTerms.creditCard' },
  { value: 'Bank Transfer', labelKey: 'paymentTerms.bankTransfer' },
  { value: 'Payment Plan', labelKey: 'paymentTerms.paymentPlan' },
];

export const INVOICE_STATUS_HINTS: Partial<Record<InvoiceStatus, string>> = {
  Pending: 'statusHint.pending',
  Sent: 'statusHint.sent',
};
