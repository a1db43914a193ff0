import type { PaymentMethod } from './paymentMethods';

/** A payment as the user records it; the note is already trimmed. */
export interface PaymentInput {
  amount: number;
  /** "YYYY-MM-DD". */
  paidAt: string;
  method: PaymentMethod;
  note: string;
}
