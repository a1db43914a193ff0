import type { StockStatus } from '../model/StockStatus';

/** The fixed threshold demo transit moves and demo return adjustments use, not the product's reorder point. */
export function legacyStockStatus(quantity: number, threshold = 8): StockStatus {
  if (quantity <= 0) return 'Out of stock';
  if (quantity <= threshold) return 'Low stock';
  return 'In stock';
}
