/** One return or exchange recorded against an older invoice, as its history reads it. */
export interface ClassicReturnRecord {
  id: string;
  action_type?: 'return' | 'exchange';
  created_at?: string;
  line_item?: { product_name?: string; return_quantity?: number; unit_price?: number };
  exchange_item?: { product_name?: string; exchange_quantity?: number; unit_price?: number };
  return_reason?: string;
  internal_notes?: string;
  condition_notes?: string;
}
