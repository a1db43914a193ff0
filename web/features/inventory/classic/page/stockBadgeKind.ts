export type StockBadgeKind = 'out-of-stock' | 'low-stock' | 'in-stock';

/** Out of stock at 0 units; low at or below the reorder point (0 when missing); else in stock. */
export function stockBadgeKind(quantity: number, reorderPoint: number | null | undefined): StockBadgeKind {
  if (quantity === 0) return 'out-of-stock';
  return quantity <= (reorderPoint ?? 0) ? 'low-stock' : 'in-stock';
}
