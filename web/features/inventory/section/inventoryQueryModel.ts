import type { ProductSearchQuery, ProductSort } from '../api/ProductsService';
import type { ProductSummary } from '../model/ProductSummary';
import type { StockStatus } from '../model/StockStatus';

export type InventoryTab = 'All' | StockStatus;

export const INVENTORY_TABS: readonly InventoryTab[] = ['All', 'In stock', 'Low stock', 'Out of stock'];

export interface InventoryFilters {
  categoryId: string;
  /** Zone letter. */
  location: string;
  /** Local days YYYY-MM-DD, empty when open. */
  from: string;
  to: string;
}

export const DEFAULT_INVENTORY_FILTERS: InventoryFilters = { categoryId: 'All', location: 'All', from: '', to: '' };

export const INVENTORY_PAGE_SIZE = 20;
export const INVENTORY_SEARCH_DEBOUNCE_MS = 250;
export const MAX_SKU_FILTER = 200;

export const EMPTY_PRODUCT_SUMMARY: ProductSummary = {
  total: 0,
  inStock: 0,
  lowStock: 0,
  outOfStock: 0,
  totalUnits: 0,
  totalValue: 0,
};

export interface InventoryQueryInput {
  debouncedQuery: string;
  tab: InventoryTab;
  filters: InventoryFilters;
  sort: ProductSort;
  skus: string[] | null;
  page: number;
}

/** What the service is asked for; "All" and empty values stay out. */
export function buildSearchQuery(input: InventoryQueryInput): ProductSearchQuery {
  const { debouncedQuery, tab, filters, sort, skus, page } = input;
  return {
    query: debouncedQuery,
    ...(tab !== 'All' && { status: tab }),
    ...(filters.categoryId !== 'All' && { categoryId: filters.categoryId }),
    ...(filters.location !== 'All' && { location: filters.location }),
    ...(filters.from && { updatedFrom: filters.from }),
    ...(filters.to && { updatedTo: filters.to }),
    sort,
    ...(skus !== null && { skus }),
    page,
    pageSize: INVENTORY_PAGE_SIZE,
  };
}

export function isFiltered(input: Omit<InventoryQueryInput, 'sort' | 'page'>): boolean {
  const { debouncedQuery, tab, filters, skus } = input;
  return (
    debouncedQuery !== '' ||
    tab !== 'All' ||
    filters.categoryId !== 'All' ||
    filters.location !== 'All' ||
    filters.from !== '' ||
    filters.to !== '' ||
    skus !== null
  );
}

export function pageCountOf(total: number): number {
  return Math.max(1, Math.ceil(total / INVENTORY_PAGE_SIZE));
}
