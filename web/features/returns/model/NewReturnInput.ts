import type { RefundMethod, ReturnReason, ReturnResolution } from './ReturnRecord';

/** What a create receives: the invoice and line snapshots, the units and how the customer is made whole. */
export interface NewReturnInput {
  invoiceId: string;
  invoiceNumber: string;
  invoiceDate: string;
  customerName: string;
  customerEmail: string;
  customerPhone: string;
  productId: string;
  productName: string;
  unitPrice: number;
  purchasedQuantity: number;
  returnedQuantity: number;
  reason: ReturnReason;
  resolution: ReturnResolution;
  notes: string;
  refundMethod?: RefundMethod;
  refundAmount?: number;
  replacementProductId?: string;
  replacementProductName?: string;
  replacementQuantity?: number;
  replacementUnitPrice?: number;
}
