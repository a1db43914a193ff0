import type { PaymentInput } from './PaymentInput';

export function paymentToWire(payment: PaymentInput) {
  return { amount: payment.amount, paid_at: payment.paidAt, method: payment.method, note: payment.note || null };
}
