import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { translate } from '../../../core/i18n/translate';
import type { ProductSort, ProductsService } from '../api/ProductsService';
import type { Product } from '../model/Product';
import type { ProductCategory } from '../model/ProductCategory';
import type { ProductSummary } from '../model/ProductSummary';
import {
  buildSearchQuery,
  DEFAULT_INVENTORY_FILTERS,
  EMPTY_PRODUCT_SUMMARY,
  INVENTORY_SEARCH_DEBOUNCE_MS,
  isFiltered,
  pageCountOf,
  type InventoryFilters,
  type InventoryTab,
} from './inventoryQueryModel';

export interface InventoryQueryState {
  query: string;
  setQuery: (query: string) => void;
  tab: InventoryTab;
  setTab: (tab: InventoryTab) => void;
  filters: InventoryFilters;
  setFilters: (filters: InventoryFilters) => void;
  reset: () => void;
  sort: ProductSort;
  setSort: (sort: ProductSort) => void;
  skus: string[] | null;
  setSkus: (skus: string[] | null) => void;
  page: number;
  setPage: (page: number) => void;
  pageCount: number;
  items: Product[];
  total: number;
  summary: ProductSummary;
  counts: Record<InventoryTab, number>;
  categories: ProductCategory[];
  loading: boolean;
  error: string | null;
  filtered: boolean;
  refresh: () => void;
}

const messageOf = (failure: unknown): string =>
  failure instanceof Error && failure.message ? failure.message : translate('inventory', 'empty.loadError');

/** The list state of the inventory section: search, tab, filters, sort and page, and the latest answer for them. */
export function useInventoryQuery(service: ProductsService): InventoryQueryState {
  const [query, setQuery] = useState('');
  const [debouncedQuery, setDebouncedQuery] = useState('');
  const [tab, setTab] = useState<InventoryTab>('All');
  const [filters, setFilters] = useState<InventoryFilters>(DEFAULT_INVENTORY_FILTERS);
  const [sort, setSort] = useState<ProductSort>('name');
  const [skus, setSkus] = useState<string[] | null>(null);
  const [page, setPage] = useState(1);
  const [items, setItems] = useState<Product[]>([]);
  const [total, setTotal] = useState(0);
  const [summary, setSummary] = useState<ProductSummary>(EMPTY_PRODUCT_SUMMARY);
  const [categories, setCategories] = useState<ProductCategory[]>([]);
  const [loading, setLoading] = useState(true);
  const [error, setError] = useState<string | null>(null);
  const [reloadCounter, setReloadCounter] = useState(0);

  useEffect(() => {
    const timer = setTimeout(() => setDebouncedQuery(query), INVENTORY_SEARCH_DEBOUNCE_MS);
    return () => clearTimeout(timer);
  }, [query]);

  // Reset the page in the same render as the change, so no request goes out for the old page.
  const [criteria, setCriteria] = useState({ debouncedQuery, tab, filters, sort, skus });
  if (
    criteria.debouncedQuery !== debouncedQuery ||
    criteria.tab !== tab ||
    criteria.filters !== filters ||
    criteria.sort !== sort ||
    criteria.skus !== skus
  ) {
    setCriteria({ debouncedQuery, tab, filters, sort, skus });
    if (page !== 1) setPage(1);
  }

  const searchQuery = useMemo(
    () => buildSearchQuery({ debouncedQuery, tab, filters, sort, skus, page }),
    [debouncedQuery, tab, filters, sort, skus, page],
  );

  const mounted = useRef(true);
  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);

  const loadNumber = useRef(0);
  useEffect(() => {
    const number = ++loadNumber.current;
    const isLatest = () => mounted.current && number === loadNumber.current;
    setLoading(true);
    Promise.all([service.search(searchQuery), service.summary()]).then(
      ([answer, nextSummary]) => {
        if (!isLatest()) return;
        setItems(answer.items);
        setTotal(answer.total);
        setSummary(nextSummary);
        setError(null);
        setLoading(false);
      },
      (failure: unknown) => {
        if (!isLatest()) return;
        setItems([]);
        setTotal(0);
        setError(messageOf(failure));
        setLoading(false);
      },
    );
  }, [service, searchQuery, reloadCounter]);

  useEffect(() => {
    let current = true;
    service.listCategories().then(
      (list) => {
        if (current) setCategories(list);
      },
      () => {
        if (current) setCategories([]);
      },
    );
    return () => {
      current = false;
    };
  }, [service, reloadCounter]);

  const pageCount = pageCountOf(total);
  useEffect(() => {
    setPage((current) => Math.min(current, pageCount));
  }, [pageCount]);

  const reset = useCallback(() => {
    setQuery('');
    setFilters(DEFAULT_INVENTORY_FILTERS);
    setSkus(null);
  }, []);
  const refresh = useCallback(() => setReloadCounter((count) => count + 1), []);

  const counts = useMemo<Record<InventoryTab, number>>(
    () => ({
      All: summary.total,
      'In stock': summary.inStock,
      'Low stock': summary.lowStock,
      'Out of stock': summary.outOfStock,
    }),
    [summary],
  );

  return {
    query,
    setQuery,
    tab,
    setTab,
    filters,
    setFilters,
    reset,
    sort,
    setSort,
    skus,
    setSkus,
    page,
    setPage,
    pageCount,
    items,
    total,
    summary,
    counts,
    categories,
    loading,
    error,
    filtered: isFiltered({ debouncedQuery, tab, filters, skus }),
    refresh,
  };
}
