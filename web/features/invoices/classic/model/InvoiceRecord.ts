/** The older screens' field set of an invoice, as they send and read it on the invoice resource. */
export type ClassicInvoiceStatus = 'draft' | 'sent' | 'paid' | 'overdue' | 'cancelled';

export const CLASSIC_INVOICE_STATUSES: readonly ClassicInvoiceStatus[] = ['draft', 'sent', 'paid', 'overdue', 'cancelled'];

export interface ClassicInvoiceLine {
  product_id: string;
  product_name: string;
  serial_numbers: string[];
  quantity: number;
  unit_price: number;
  msrp: number | null;
  subtotal: number;
  /** The product's stock as the editor last saw it. */
  available?: number;
  [extra: string]: unknown;
}

export interface PaymentScheduleEntry {
  kind: 'down_payment' | 'installment';
  due_date: string;
  amount: number;
}

export interface ClassicPaymentPlan {
  term_months: number;
  down_payment: number;
  schedule?: PaymentScheduleEntry[];
}

export interface ClassicDiscount {
  type: 'percentage' | 'fixed';
  /** A fraction for a percentage (0.1 = 10 %), dollars for a fixed amount. */
  amount: number;
}

export interface ClassicPayment {
  id: string;
  amount: number;
  paid_at: string;
  created_at?: string;
  method?: string;
  note?: string;
}

export interface ClassicCustomer {
  name: string;
  email: string;
  phone?: string;
  address?: string;
}

export interface ClassicSalesRep {
  name: string;
  username: string;
  email?: string;
}

export interface InvoiceRecord {
  id: string;
  invoice_number: string;
  status: ClassicInvoiceStatus;
  customer: ClassicCustomer;
  invoice_date: string;
  due_date: string;
  line_items: ClassicInvoiceLine[];
  tax_rate: number;
  subtotal: number;
  tax: number;
  total: number;
  delivery_fee: number;
  installation_fee: number;
  discount?: ClassicDiscount;
  discount_amount: number;
  payment_plan?: ClassicPaymentPlan;
  payment_terms?: string;
  amount_paid: number;
  balance_due?: number;
  payments?: ClassicPayment[];
  print_delivery_packet: boolean;
  show_msrp: boolean;
  extended_warranty_years: number | null;
  notes: string;
  sales_rep?: ClassicSalesRep;
  has_returns?: boolean;
  has_exchanges?: boolean;
  return_exchange_count?: number;
  created_at: string;
  updated_at: string;
  sent_at?: string;
  paid_at?: string;
}

export interface InvoiceListResponse {
  invoices: InvoiceRecord[];
  last_key?: unknown;
}
