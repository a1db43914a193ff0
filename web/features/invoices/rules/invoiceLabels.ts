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
const NET = /^Net (\d+)$/;
const DUE_ON_RECEIPT = 'Due on receipt';

/** Terms as the reader's language words them, the stored Net and Due on receipt terms too; any other text as stored. */
export function paymentTermsLabel(text: string): string {
  const trimmed = text.trim();
  if (!trimmed) return '—';
  const plan = PLAN.exec(trimmed);
  if (plan) return invoiceText('paymentTerms.plan', { count: Number(plan[1]), frequency: invoiceText(`paymentTerms.frequency.${plan[2]}`) });
  const net = NET.exec(trimmed);
  if (net) return invoiceText('paymentTerms.net', { days: Number(net[1]) });
  if (trimmed === DUE_ON_RECEIPT) return invoiceText('paymentTerms.dueOnReceipt');
  const option = PAYMENT_TERM_OPTIONS.find((candidate) => candidate.value === trimmed);
  return option ? invoiceText(option.labelKey) : trimmed;
}
