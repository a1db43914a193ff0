import type { Availability } from '../../model/catalog';
import type { StockDisplayRules } from '../../model/stockDisplay';

export const AVAILABILITY_LABELS: Readonly<Record<Availability, string>> = {
  in_stock: 'In stock',
  low_stock: 'Low stock',
  out_of_stock: 'Out of stock',
};

const SITE_LABEL: Readonly<Record<Availability, keyof StockDisplayRules>> = {
  in_stock: 'inStockLabel',
  low_stock: 'lowStockLabel',
  out_of_stock: 'outOfStockLabel',
};

export function availabilityLabel(availability: Availability, rules: StockDisplayRules): string {
  const own = rules[SITE_LABEL[availability]];
  return typeof own === 'string' && own ? own : AVAILABILITY_LABELS[availability];
}

/** "Only N left", withheld above the site's ceiling and for sold-out products. */
export function stockNote(count: number | null | undefined, availability: Availability, rules: StockDisplayRules): string | null {
  if (!rules.showStockCount || availability === 'out_of_stock') return null;
  if (count == null || !(count > 0) || count > rules.stockCountCeiling) return null;
  return `Only ${count} left`;
}
