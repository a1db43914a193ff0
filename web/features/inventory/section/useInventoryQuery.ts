import { useCallback, useContext, useEffect, useMemo, useState } from 'react';
import { flushSync } from 'react-dom';
import { translate } from '../../../core/i18n/translate';
import { useReadAgainstHeld } from '../../../core/data/useReadAgainstHeld';
import { useSharedLists } from '../../../core/data/useSharedLists';
import { useSectionData } from '../../../core/section/useSectionData';
import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import { StoreContext } from '../../../core/session/storeContextValue';
import { createProductService } from '../api/createProductService';
import { CATALOGUE_LIST } from '../catalogue/useStoreCatalogue';
import type { ProductSearchQuery, ProductSort, ProductsService } from '../api/ProductsService';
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
  /** Reads the page again, for a write whose changes the session's lists already hold (a transit move). */
  refreshRows: () => void;
}

interface PageAnswer {
  items: Product[];
  total: number;
  summary: ProductSummary;
}

const NO_ANSWER: PageAnswer = { items: [], total: 0, summary: EMPTY_PRODUCT_SUMMARY };
const NO_CATEGORIES: ProductCategory[] = [];

/** The session's names for the section's pages (with their summary) and for the categories. */
const CATALOGUE_PAGES = 'catalogue-pages';
const CATEGORY_LIST = 'product-categories';

interface PageQuery {
  search: ProductSearchQuery;
  reloads: number;
}

const messageOf = (failure: unknown): string =>
  failure instanceof Error && failure.message ? failure.message : translate('inventory', 'empty.loadError');

/**
 * The list state of the inventory section: search, tab, filters, sort and page, and the latest answer for them.
 * The pages and the categories are the session's, shown at once when the section opens again and checked as
 * conditional reads; `service` is read as it is where there is no service session (the local store, a test).
 */
export function useInventoryQuery(service: ProductsService): InventoryQueryState {
  const store = useContext(StoreContext)?.currentStore;
  const [query, setQuery] = useState('');
  const [debouncedQuery, setDebouncedQuery] = useState('');
  const [tab, setTab] = useState<InventoryTab>('All');
  const [filters, setFilters] = useState<InventoryFilters>(DEFAULT_INVENTORY_FILTERS);
  const [sort, setSort] = useState<ProductSort>('name');
  const [skus, setSkus] = useState<string[] | null>(null);
  const [page, setPage] = useState(1);
  // A reload reads at the next render, so one that comes with new criteria (a save that clears the filters) asks once.
  const [reloads, setReloads] = useState(0);

  useEffect(() => {
    // Drawn at once when the timer fires: the search's request then leaves in the same task, not a frame later.
    const timer = setTimeout(() => flushSync(() => setDebouncedQuery(query)), INVENTORY_SEARCH_DEBOUNCE_MS);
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

  const serviceOver = useCallback(
    (through: InventoryHostApi | null) => (through && store ? createProductService(store, through) : service),
    [store, service],
  );
  const pageQuery = useMemo<PageQuery>(() => ({ search: searchQuery, reloads }), [searchQuery, reloads]);
  const readPage = useCallback(
    async (through: InventoryHostApi | null, { search }: PageQuery): Promise<PageAnswer> => {
      const over = serviceOver(through);
      const [answer, summary] = await Promise.all([over.search(search), over.summary()]);
      return { items: answer.items, total: answer.total, summary };
    },
    [serviceOver],
  );
  const loadPage = useReadAgainstHeld(CATALOGUE_PAGES, readPage);
  const answer = useSectionData({ load: loadPage, query: pageQuery, empty: NO_ANSWER, errorText: messageOf, share: CATALOGUE_PAGES, askEachTime: true });
  const readCategories = useCallback((through: InventoryHostApi | null) => serviceOver(through).listCategories(), [serviceOver]);
  const loadCategories = useReadAgainstHeld<ProductCategory[], number>(CATEGORY_LIST, readCategories);
  const categoryList = useSectionData({ load: loadCategories, query: reloads, empty: NO_CATEGORIES, errorText: messageOf, share: CATEGORY_LIST, askEachTime: true });
  // A failed page shows no rows; the counts stay those of the last answer.
  const failed = answer.status === 'error';
  const items = failed ? NO_ANSWER.items : answer.data.items;
  const total = failed ? NO_ANSWER.total : answer.data.total;
  const { summary } = answer.data;
  const categories = categoryList.status === 'error' ? NO_CATEGORIES : categoryList.data;

  const pageCount = pageCountOf(total);
  useEffect(() => {
    setPage((current) => Math.min(current, pageCount));
  }, [pageCount]);

  const reset = useCallback(() => {
    setQuery('');
    setFilters(DEFAULT_INVENTORY_FILTERS);
    setSkus(null);
  }, []);
  const refreshRows = useCallback(() => setReloads((count) => count + 1), []);
  // Every write of the section ends in a reload: the session's catalogue is read again where it is next shown.
  const { markStale } = useSharedLists();
  const refresh = useCallback(() => {
    markStale(CATALOGUE_LIST);
    refreshRows();
  }, [markStale, refreshRows]);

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
    loading: answer.reading,
    error: answer.error,
    filtered: isFiltered({ debouncedQuery, tab, filters, skus }),
    refresh,
    refreshRows,
  };
}
