import type { EditorLine } from './EditorLine';

export type DiscountType = 'percentage' | 'fixed';

/** The editor's working copy of an invoice. */
export interface EditorState {
  customerName: string;
  customerEmail: string;
  customerAddress: string;
  customerPhone: string;
  invoiceDate: string;
  dueDate: string;
  lineItems: EditorLine[];
  showMsrp: boolean;
  taxRate: number;
  deliveryFee: string;
  installationFee: string;
  discountType: DiscountType;
  discountValue: string;
  printDeliveryPacket: boolean;
  warrantyOn: boolean;
  warrantyYears: string;
  notes: string;
  planOn: boolean;
  termMonths: number;
  downPayment: string;
  repName: string;
  repEmail: string;
  /** The account of the representative: the signed-in user's when auto-filled, empty for anyone else. */
  repUsername: string;
}
