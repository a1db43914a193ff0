import type { InstallmentFrequency, PaymentOption } from './paymentOptions';

export interface ParsedPaymentTerms {
  paymentOption: PaymentOption;
  installmentCount: number;
  installmentFrequency: InstallmentFrequency;
}

const PLAN = /^payment plan: (\d+) (weekly|biweekly|monthly) installments$/i;
const SINGLE_OPTIONS: readonly PaymentOption[] = ['Cash', 'Credit Card', 'Bank Transfer'];

/** The form's choice for a stored terms text; texts it cannot show (Net 30, Due on receipt) read as Cash. */
export function parsePaymentTerms(text: string): ParsedPaymentTerms {
  const trimmed = text.trim();
  const plan = PLAN.exec(trimmed);
  if (plan) {
    const word = plan[2].toLowerCase();
    return {
      paymentOption: 'Payment Plan',
      installmentCount: Number(plan[1]),
      installmentFrequency: (word[0].toUpperCase() + word.slice(1)) as InstallmentFrequency,
    };
  }
  const option = SINGLE_OPTIONS.find((candidate) => candidate === trimmed) ?? 'Cash';
  return { paymentOption: option, installmentCount: 3, installmentFrequency: 'Monthly' };
}
