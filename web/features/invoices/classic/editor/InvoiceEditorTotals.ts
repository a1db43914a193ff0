import type { ClassicInvoiceLine } from '../model/InvoiceRecord';

export interface InvoiceEditorTotals {
  lineItems: ClassicInvoiceLine[];
  subtotal: number;
  deliveryFee: number;
  installationFee: number;
  tax: number;
  discountAmount: number;
  total: number;
}
