import { daysUntil } from '../../../core/dates/daysUntil';
import type { Invoice } from '../model/Invoice';
import type { PaymentInput } from '../model/PaymentInput';
import { invoiceText } from './invoiceText';

export type PaymentErrors = Partial<Record<'amount' | 'paidAt', string>>;

/** Amounts within half a cent of the balance pass, so a balance typed with its cents is never refused. */
export const PAYMENT_TOLERANCE = 0.005;

/** Field messages, amount before date; empty when the payment may be recorded. */
export function validatePayment(payment: Pick<PaymentInput, 'amount' | 'paidAt'>, invoice: Invoice, now: Date = new Date()): PaymentErrors {
  const errors: PaymentErrors = {};
  if (!Number.isFinite(payment.amount) || payment.amount <= 0) errors.amount = invoiceText('payment.errors.amountRequired');
  else if (payment.amount > invoice.balanceDue + PAYMENT_TOLERANCE)
    errors.amount = invoiceText('payment.errors.amountTooHigh', { balance: invoice.balanceDue.toFixed(2) });
  if (!payment.paidAt) errors.paidAt = invoiceText('payment.errors.dateRequired');
  else if (daysUntil(payment.paidAt, now) > 0) errors.paidAt = invoiceText('payment.errors.dateInFuture');
  return errors;
}
