export const PAYMENT_OPTIONS = ['Cash', 'Credit Card', 'Bank Transfer', 'Payment Plan'] as const;

export type PaymentOption = (typeof PAYMENT_OPTIONS)[number];

export const INSTALLMENT_FREQUENCIES = ['Weekly', 'Biweekly', 'Monthly'] as const;

export type InstallmentFrequency = (typeof INSTALLMENT_FREQUENCIES)[number];
