import type { InstallmentFrequency, PaymentOption } from './paymentOptions';

export interface NewInvoiceLine {
  productId?: string;
  productSku: string;
  productName: string;
  serialNumber?: string;
  /** A custom item, not an inventory product. */
  custom: boolean;
  quantity: number;
  unitPrice: number;
  /** quantity × unit price, unrounded. */
  subtotal: number;
}

/** What the invoice form hands to create. */
export interface NewInvoiceInput {
  customerId?: string;
  customerName: string;
  customerEmail: string;
  customerAddress: string;
  customerPhone: string;
  issueDate: string;
  dueDate: string;
  paymentOption: PaymentOption;
  installmentCount?: number;
  installmentFrequency?: InstallmentFrequency;
  /** The representative's name, for display only. */
  salesRepresentative?: string;
  representativeId?: string;
  notes?: string;
  taxZone?: string;
  /** Percent, e.g. 7.25. */
  taxRate: number;
  taxAmount: number;
  extraCosts: number;
  subtotal: number;
  total: number;
  lines: NewInvoiceLine[];
}
