import { daysUntil } from '../../../core/dates/daysUntil';
import type { Invoice } from '../model/Invoice';
import type { PaymentInput } from '../model/PaymentInput';
import { invoiceText } from './invoiceText';
import { paymentAmountProblem } from './paymentAmountProblem';

export type PaymentErrors = Partial<Record<'amount' | 'paidAt', string>>;

/** Field messages, amount before date; empty when the payment may be recorded. */
export function validatePayment(payment: Pick<PaymentInput, 'amount' | 'paidAt'>, invoice: Invoice, now: Date = new Date()): PaymentErrors {
  const errors: PaymentErrors = {};
  const amount = paymentAmountProblem(payment.amount, invoice);
  if (amount) errors.amount = invoiceText(amount.key, amount.values);
  if (!payment.paidAt) errors.paidAt = invoiceText('payment.errors.dateRequired');
  else if (daysUntil(payment.paidAt, now) > 0) errors.paidAt = invoiceText('payment.errors.dateInFuture');
  return errors;
}
