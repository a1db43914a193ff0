/** What a caller asks a move of. */
export interface TransitMoveInput {
  tenant_inventory_id: string;
  source: string;
  destination: string;
  quantity: number;
  serials?: string[] | null;
  /** The store whose sellable stock an INVENTORY end means; the remote service fills in the current one. */
  location_id?: string | null;
}
