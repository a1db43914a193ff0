import type { TransitOverview } from '../api/TransitOverview';

/** The overview's name for a product, else its id. */
export function overviewProductName(overview: TransitOverview, productId: string): string {
  for (const location of overview.locations) {
    const item = location.items.find((entry) => entry.product_id === productId);
    if (item?.product_name) return item.product_name;
  }
  return productId;
}
