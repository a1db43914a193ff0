/** The service's audit record, as `countSessionFromWire` reads it. */
export interface AuditExpectedUnit {
  store_serial: string;
  snapshot_product_id: string | null;
  snapshot_sku: string | null;
  snapshot_product_name: string | null;
  snapshot_category: string | null;
  scanned_at: string | null;
  missing_marked_at: string | null;
}

export interface AuditCountEntry {
  tenant_inventory_id: string;
  snapshot_sku: string | null;
  snapshot_product_name: string | null;
  snapshot_category: string | null;
  expected_quantity: number;
  counted_quantity: number | null;
}

export interface AuditRecord {
  id: string;
  audit_number: string;
  scope: 'all' | 'category';
  category: string | null;
  status: 'in_progress' | 'completed' | 'cancelled' | string;
  started_at: string;
  completed_at: string | null;
  created_by_name?: string | null;
  expected_units: AuditExpectedUnit[];
  counts?: AuditCountEntry[];
}
