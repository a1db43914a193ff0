import type { InvoiceStatus } from '../model/InvoiceStatus';
import { PAYMENT_TERM_OPTIONS } from './invoiceOptions';
import { invoiceText } from './invoiceText';

export function invoiceStatusLabel(status: InvoiceStatus | 'All'): string {
  return invoiceText(`status.${status}`, { defaultValue: status });
}

const METHOD_KEYS: Readonly<Record<string, string>> = {
  Cash: 'paymentMethod.cash',
  Card: 'paymentMethod.card',
  'Bank transfer': 'paymentMethod.bankTransfer',
  Check: 'paymentMethod.check',
};

/** A known method in the current language; any other text as stored. */
export function paymentMethodLabel(method: string): string {
  const key = METHOD_KEYS[method];
  return key ? invoiceText(key) : method;
}

const PLAN = /^Payment plan: (\d+) (weekly|biweekly|monthly) installments$/;

/** Terms as the reader's language words them; texts from elsewhere (Net 30, Due on receipt) as stored. */
export function paymentTermsLabel(text: string): string {
  const trimmed = text.trim();
  if (!trimmed) return '—';
  const plan = PLAN.exec(trimmed);
  if (plan) return invoiceText('paymentTerms.plan', { count: Number(plan[1]), frequency: invoiceText(`paymentTerms.frequency.${plan[2]}`) });
  const option = PAYMENT_TERM_OPTIONS.find((candidate) => candidate.value === trimmed);
  return option ? invoiceText(option.labelKey) : trimmed;
}
