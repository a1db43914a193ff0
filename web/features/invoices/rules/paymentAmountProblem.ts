import type { Invoice } from '../model/Invoice';

/** Amounts within half a cent of the balance pass, so a balance typed with its cents is never refused. */
const PAYMENT_TOLERANCE = 0.005;

export interface PaymentAmountProblem {
  key: string;
  values?: Record<string, string>;
}

/** Why a payment amount is refused, as a text of the invoices namespace; null when it may be recorded. */
export function paymentAmountProblem(amount: number, invoice: Pick<Invoice, 'balanceDue'>): PaymentAmountProblem | null {
  if (!Number.isFinite(amount) || amount <= 0) return { key: 'payment.errors.amountRequired' };
  if (amount > invoice.balanceDue + PAYMENT_TOLERANCE) return { key: 'payment.errors.amountTooHigh', values: { balance: invoice.balanceDue.toFixed(2) } };
  return null;
}
