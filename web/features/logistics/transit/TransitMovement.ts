/** One recorded move between the store's stock and a transit location. */
export interface TransitMovement {
  movement_id: string;
  product_id: string;
  source: string;
  destination: string;
  quantity: number;
  actor: string;
  created_at: string;
}
