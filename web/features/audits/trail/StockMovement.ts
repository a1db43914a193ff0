/** One movement of the service's stock ledger, as read. */
export interface StockMovement {
  seq: number;
  reason: string;
  delta: number;
  quantity_before: number;
  quantity_after: number;
  total_after: number;
  reorder_point: number | null;
  product_name: string;
  sku: string;
  location_name: string;
  reference_label: string | null;
  actor_name: string | null;
  actor: unknown;
  note: string | null;
  created_at: string;
}

export interface StockMovementPage {
  items: StockMovement[];
  total: number;
}
