import type { Product } from './Product';

export interface InventoryTotals {
  totalUnits: number;
  /** US dollars; a missing price counts 0. */
  value: number;
  lowStock: number;
  outOfStock: number;
  activeSkus: number;
}

export function inventoryTotals(products: readonly Product[]): InventoryTotals {
  const totals: InventoryTotals = { totalUnits: 0, value: 0, lowStock: 0, outOfStock: 0, activeSkus: 0 };
  for (const product of products) {
    totals.totalUnits += product.quantity;
    totals.value += product.quantity * (product.unitPrice ?? 0);
    if (product.status === 'Low stock') totals.lowStock += 1;
    if (product.status === 'Out of stock') totals.outOfStock += 1;
    if (product.quantity > 0) totals.activeSkus += 1;
  }
  return totals;
}
