export interface ProductSummary {
  total: number;
  inStock: number;
  lowStock: number;
  outOfStock: number;
  totalUnits: number;
  /** US dollars. */
  totalValue: number;
}
