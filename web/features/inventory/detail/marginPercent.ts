import type { Product } from '../model/Product';

/** Margin on the selling price; null where it would mean nothing (no price, no cost, price not above 0). */
export function marginPercent(product: Pick<Product, 'unitPrice' | 'cost'>): number | null {
  const { unitPrice, cost } = product;
  if (unitPrice === undefined || unitPrice === null || cost === undefined || cost === null || !(unitPrice > 0)) return null;
  return ((unitPrice - cost) / unitPrice) * 100;
}
