import type { ClassicInventorySummary } from '../api/ClassicInventorySummary';
import type { ClassicProduct } from '../api/ClassicProduct';

export interface SummaryFigures {
  totalUnits: number;
  totalProducts: number;
  lowStock: number;
  outOfStock: number;
}

/** The service's figures; a missing one (never a 0) falls back to the shown page. */
export function summaryFigures(summary: ClassicInventorySummary | null, products: ClassicProduct[]): SummaryFigures {
  const low = products.filter((product) => product.quantity > 0 && product.quantity <= (product.reorder_point ?? 0)).length;
  return {
    totalUnits: summary?.total_units_in_stock ?? products.reduce((sum, product) => sum + product.quantity, 0),
    totalProducts: summary?.total_products ?? products.length,
    lowStock: summary?.low_stock ?? low,
    outOfStock: summary?.out_of_stock ?? products.filter((product) => product.quantity === 0).length,
  };
}
