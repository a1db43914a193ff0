import type { InstallmentFrequency, PaymentOption } from '../model/paymentOptions';
import type { InvoiceFormLine } from './InvoiceFormLine';

export type CustomerMode = 'existing' | 'new';
export type FormCommand = 'draft' | 'create';

/** What the invoice form holds; the representative is held by id, so namesakes and inactive ones stay apart. */
export interface InvoiceFormState {
  customerMode: CustomerMode;
  customerId: string;
  customerName: string;
  company: string;
  customerEmail: string;
  customerPhone: string;
  customerAddress: string;
  invoiceDate: string;
  dueDate: string;
  paymentOption: PaymentOption;
  installmentCount: number;
  installmentFrequency: InstallmentFrequency;
  representativeId: string;
  notes: string;
  /** Empty for the custom rate. */
  taxZoneId: string;
  taxZoneName: string;
  taxRate: number;
  extraCosts: number;
  lines: InvoiceFormLine[];
}
