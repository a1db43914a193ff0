export interface InvoiceUpdateLine {
  productId?: string;
  productName: string;
  serialNumber?: string;
  quantity: number;
  unitPrice: number;
}

/** A partial change; a key left undefined is not sent, `customerId: null` clears the link. */
export interface InvoiceUpdate {
  customerId?: string | null;
  customerName?: string;
  customerEmail?: string;
  customerPhone?: string;
  customerAddress?: string;
  invoiceDate?: string;
  dueDate?: string;
  paymentTerms?: string;
  notes?: string;
  representativeId?: string | null;
  /** Percent. */
  taxRate?: number;
  extraCosts?: number;
  lines?: InvoiceUpdateLine[];
  rowVersion?: number;
}
