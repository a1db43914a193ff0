/** Money fields arrive as numbers or as decimal text. */
export type WireMoney = number | string | null;

export interface InvoiceLineRecord {
  id: string;
  tenant_inventory_id?: string | null;
  snapshot_product_name?: string | null;
  snapshot_unit_price?: WireMoney;
  quantity: number;
  unit_price?: WireMoney;
  subtotal?: WireMoney;
  serial_units?: string[] | null;
  line_tax?: WireMoney;
}

export interface InvoicePaymentRecord {
  id: string;
  amount?: WireMoney;
  paid_at?: string | null;
  created_at?: string | null;
  method?: string | null;
  note?: string | null;
  created_by?: string | null;
}

/** An invoice as the REST service sends it on /api/v1/invoices. */
export interface InvoiceRecord {
  id: string;
  invoice_number: string;
  status: string;
  customer_id?: string | null;
  snapshot_customer_name?: string | null;
  snapshot_customer_email?: string | null;
  snapshot_customer_phone?: string | null;
  snapshot_customer_address?: string | null;
  representative_id?: string | null;
  invoice_date: string;
  due_date: string;
  payment_terms?: string | null;
  notes?: string | null;
  subtotal?: WireMoney;
  tax?: WireMoney;
  total?: WireMoney;
  delivery_fee?: WireMoney;
  discount_amount?: WireMoney;
  installation_fee?: WireMoney;
  fallback_tax_rate?: WireMoney;
  print_delivery_packet?: boolean | null;
  show_msrp?: boolean | null;
  extended_warranty_years?: number | null;
  amount_paid?: WireMoney;
  balance_due?: WireMoney;
  sent_at?: string | null;
  emailed_at?: string | null;
  email_status?: string | null;
  email_attempted_at?: string | null;
  email_error?: string | null;
  paid_at?: string | null;
  line_items?: InvoiceLineRecord[] | null;
  payments?: InvoicePaymentRecord[] | null;
  row_version: number;
  created_at: string;
  updated_at: string;
  location_id?: string | null;
}
