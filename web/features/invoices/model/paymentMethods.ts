export const PAYMENT_METHODS = ['Cash', 'Card', 'Bank transfer', 'Check'] as const;

export type PaymentMethod = (typeof PAYMENT_METHODS)[number];
