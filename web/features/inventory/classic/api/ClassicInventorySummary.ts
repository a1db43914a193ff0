/** The stock figures of the older inventory page, for one category or all. */
export interface ClassicInventorySummary {
  total_units_in_stock?: number | null;
  total_products?: number | null;
  low_stock?: number | null;
  out_of_stock?: number | null;
}
