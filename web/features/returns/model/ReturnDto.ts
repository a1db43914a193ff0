/** A return as the REST service answers it; fields not read here are left out. */
export interface ReturnDto {
  id: string;
  return_number: string;
  status: string;
  action_type?: string | null;
  notes?: string | null;
  invoice_id: string;
  snapshot_invoice_number?: string | null;
  snapshot_invoice_date?: string | null;
  snapshot_customer_name?: string | null;
  snapshot_customer_email?: string | null;
  snapshot_customer_phone?: string | null;
  tenant_inventory_id?: string | null;
  snapshot_product_name?: string | null;
  snapshot_unit_price?: number | string | null;
  purchased_quantity: number;
  returned_quantity: number;
  replacement_product_id?: string | null;
  replacement_quantity?: number | null;
  replacement_unit_price?: number | string | null;
  created_by_name?: string | null;
  updated_by_name?: string | null;
  row_version: number;
  created_at: string;
  updated_at: string;
}
