/** A store product as the transit screens see it; `id` is its `productKey`. */
export interface TransitProduct {
  id: string;
  name: string;
  sku: string;
  category: string;
  /** Sellable units at the current store. */
  available: number;
  /** API location id → sellable units there; absent for demo products. */
  availableByLocation?: Record<string, number>;
}
