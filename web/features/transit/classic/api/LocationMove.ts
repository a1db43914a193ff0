/** A move between the store's stock and one transit location, in the older screens' words. */
export interface LocationMove {
  product_id: string;
  location_id: string;
  quantity: number;
  serials?: string[];
}
