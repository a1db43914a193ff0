/** The record a transit receipt document is made from. */
export interface TransitReceipt {
  receipt_number: string;
  date: string;
  from_location: string;
  to_location: string;
  items: Array<{ product_id: string; product_name: string; quantity: number; unit_cost: number; serial_numbers?: string[] }>;
  notes?: string;
  prepared_by?: string;
}

export interface TransitReceiptModule {
  generateTransitReceiptPdf: (receipt: TransitReceipt) => Promise<Blob>;
  generateTransitReceiptPdfBytes: (receipt: TransitReceipt) => Promise<Uint8Array>;
}
