export type ReturnStatus = 'Received' | 'Pending inspection' | 'Restock candidate' | 'Needs repair' | 'Damaged' | 'Complete' | 'On hold';
export type ReturnResolution = 'Exchange' | 'Store credit' | 'Refund';
export type ReturnReason = 'Defective' | 'Wrong item' | 'Damaged in delivery' | 'Not as described' | 'Changed mind' | 'Other';
export type RefundMethod = 'Original payment method' | 'Cash' | 'Bank transfer';
export type ReturnOutcome = 'Restocked' | 'Sent to repair' | 'Written off';

export interface ReturnHistoryEntry {
  status: ReturnStatus;
  at: string;
  by: string;
  note: string;
}

/** One return against one invoice line; the services replace whole records, never patch them. */
export interface ReturnRecord {
  id: string;
  number: string;
  status: ReturnStatus;
  resolution: ReturnResolution;
  reason: ReturnReason;
  invoiceId: string;
  invoiceNumber: string;
  /** "YYYY-MM-DD" or ISO text; may be empty. */
  invoiceDate: string;
  customerName: string;
  customerEmail: string;
  customerPhone: string;
  productId: string;
  productName: string;
  unitPrice: number;
  purchasedQuantity: number;
  returnedQuantity: number;
  replacementProductId: string | null;
  replacementProductName: string | null;
  replacementQuantity: number | null;
  replacementUnitPrice: number | null;
  refundMethod: RefundMethod | null;
  /** When null, readers use the return's value. */
  refundAmount: number | null;
  refundedAt: string | null;
  outcome: ReturnOutcome | null;
  notes: string;
  /** Oldest first. */
  history: ReturnHistoryEntry[];
  createdBy: string;
  rowVersion: number;
  createdAt: string;
  updatedAt: string;
}

export type ReturnStage = 'All' | 'Received' | 'Inspection' | 'Decision' | 'On hold' | 'Completed';
