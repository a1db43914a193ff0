import { parsePaymentTerms } from '../model/parsePaymentTerms';
import type { InstallmentFrequency, PaymentOption } from '../model/paymentOptions';
import { paymentTermsText } from '../model/paymentTermsText';

/** Keeps the stored terms text as it is, for terms the options cannot express (Net 30). */
export const KEEP_CURRENT_TERMS = '__current__';

export type TermsChoice = PaymentOption | typeof KEEP_CURRENT_TERMS;

export interface EditTerms {
  choice: TermsChoice;
  installments: number;
  frequency: InstallmentFrequency;
}

/** The dialog's starting choice: the option the stored text is exactly, else keep it, else Cash for none. */
export function initialEditTerms(stored: string): EditTerms {
  const parsed = parsePaymentTerms(stored);
  const trimmed = stored.trim();
  const recognised = paymentTermsText(parsed.paymentOption, parsed.installmentCount, parsed.installmentFrequency) === trimmed;
  const choice: TermsChoice = recognised ? parsed.paymentOption : trimmed ? KEEP_CURRENT_TERMS : 'Cash';
  return { choice, installments: parsed.installmentCount, frequency: parsed.installmentFrequency };
}

export function submittedTerms(terms: EditTerms, stored: string): string {
  if (terms.choice === KEEP_CURRENT_TERMS) return stored;
  return paymentTermsText(terms.choice, terms.installments, terms.frequency);
}
