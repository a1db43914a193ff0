import type { PaymentBody } from '../api/classicInvoicesApi';

/** The body of a recorded or edited payment: method and note trimmed, and left out when nothing remains. */
export function paymentBody(amount: number, texts: { method: string; note: string }): PaymentBody {
  const method = texts.method.trim();
  const note = texts.note.trim();
  return { amount, ...(method ? { method } : {}), ...(note ? { note } : {}) };
}
