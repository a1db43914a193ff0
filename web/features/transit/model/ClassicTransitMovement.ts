/** One recorded move in the shape the older screens read. */
export interface ClassicTransitMovement {
  movement_id: string;
  product_id: string;
  source: string;
  destination: string;
  quantity: number;
  actor: string;
  created_at: string;
  available_quantity: number;
  in_transit_quantity: number;
}
