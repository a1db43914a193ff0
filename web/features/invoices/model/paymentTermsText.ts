import type { InstallmentFrequency, PaymentOption } from './paymentOptions';

/** The stored terms text: the option itself, or "Payment plan: 6 monthly installments". */
export function paymentTermsText(option: PaymentOption, count?: number, frequency?: InstallmentFrequency): string {
  if (option !== 'Payment Plan') return option;
  return `Payment plan: ${count ?? 3} ${(frequency ?? 'Monthly').toLowerCase()} installments`;
}
