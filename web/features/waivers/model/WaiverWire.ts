/** One waiver as the service writes it. */
export interface WaiverWire {
  id: string;
  waiver_number: string;
  template_id: string;
  language?: string | null;
  status: string;
  invoice_id: string | null;
  snapshot_invoice_number?: string | null;
  snapshot_customer_name: string;
  snapshot_customer_email?: string | null;
  snapshot_customer_phone?: string | null;
  snapshot_address?: string | null;
  details?: Record<string, string> | null;
  signer_name: string | null;
  signed_at?: string | null;
  signature_method?: string | null;
  signature_image: string | null;
  void_reason: string | null;
  created_by_name?: string | null;
  row_version: number;
  created_at: string;
  updated_at: string;
}

export interface WaiverPage {
  items: WaiverWire[];
  total: number;
}
