import type { StockStatus } from './StockStatus';

export const DEFAULT_REORDER_POINT = 5;

/** A product exactly at its reorder point is already low. */
export function stockStatusOf(quantity: number, reorderPoint: number = DEFAULT_REORDER_POINT): StockStatus {
  if (quantity <= 0) return 'Out of stock';
  if (quantity <= reorderPoint) return 'Low stock';
  return 'In stock';
}
