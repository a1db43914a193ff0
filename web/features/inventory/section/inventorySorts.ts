import type { SortDirection } from '../../../core/section/SortHeader';
import type { ProductSort } from '../api/ProductsService';

export type SortColumn = 'name' | 'category' | 'quantity' | 'price' | 'cost' | 'updated';

export const INVENTORY_SORT_COLUMNS: Readonly<Record<SortColumn, readonly [ProductSort, ProductSort]>> = {
  name: ['name', 'name_desc'],
  category: ['category', 'category_desc'],
  quantity: ['quantity_asc', 'quantity_desc'],
  price: ['price_asc', 'price_desc'],
  cost: ['cost_asc', 'cost_desc'],
  updated: ['updated', 'updated_asc'],
};

export const ASCENDING_SORTS: ReadonlySet<ProductSort> = new Set<ProductSort>([
  'name',
  'category',
  'quantity_asc',
  'price_asc',
  'cost_asc',
  'updated_asc',
]);

/** A click on a header: a new column starts with its first key, the active one flips. */
export function nextSort(current: ProductSort, column: SortColumn): ProductSort {
  const [first, second] = INVENTORY_SORT_COLUMNS[column];
  if (!INVENTORY_SORT_COLUMNS[column].includes(current)) return first;
  return current === first ? second : first;
}

export function sortDirection(current: ProductSort, column: SortColumn): SortDirection {
  if (!INVENTORY_SORT_COLUMNS[column].includes(current)) return 'none';
  return ASCENDING_SORTS.has(current) ? 'ascending' : 'descending';
}
