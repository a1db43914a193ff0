/** One move, never changed once written. Ends are location ids or `INVENTORY_ENDPOINT`. */
export interface TransitMovement {
  id: string;
  tenant_id: string;
  tenant_inventory_id: string;
  source: string;
  destination: string;
  quantity: number;
  actor: string | null;
  serials: string[] | null;
  created_at: string;
}
