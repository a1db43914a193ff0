import type { EmailFailureReason } from './emailFailureReasons';
import type { StoredInvoiceStatus } from './InvoiceStatus';

export interface InvoiceLine {
  id: string;
  /** The inventory product's id; empty for a custom item; the SKU in the local store. */
  productId: string;
  productName: string;
  quantity: number;
  unitPrice: number;
  subtotal: number;
  serialUnits: string[];
}

export interface InvoicePayment {
  id: string;
  amount: number;
  /** "YYYY-MM-DD" or an ISO timestamp. */
  paidAt: string;
  /** One of PAYMENT_METHODS; empty when the record has none. */
  method: string;
  note: string;
  createdBy: string;
}

/** The suite's invoice; money in dollars, rounded to cents by the services. */
export interface Invoice {
  id: string;
  number: string;
  status: StoredInvoiceStatus;
  customerId?: string;
  customerName: string;
  customerEmail: string;
  customerPhone: string;
  customerAddress: string;
  representativeId: string | null;
  /** Calendar days without zone, "YYYY-MM-DD". */
  invoiceDate: string;
  dueDate: string;
  paymentTerms: string;
  notes: string;
  subtotal: number;
  tax: number;
  total: number;
  /** Absent on demo invoices: then total − subtotal − tax. */
  extraCosts?: number;
  warrantyYears: number | null;
  amountPaid: number;
  balanceDue: number;
  sentAt: string | null;
  emailedAt: string | null;
  emailAttemptedAt: string | null;
  paidAt: string | null;
  emailStatus: 'sent' | 'failed' | null;
  emailError: EmailFailureReason | null;
  lines: InvoiceLine[];
  payments: InvoicePayment[];
  rowVersion: number;
  createdAt: string;
  updatedAt: string;
}
