import { act, renderHook } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { ProductPage, ProductSearchQuery, ProductsService } from '../api/ProductsService';
import type { Product } from '../model/Product';
import type { ProductSummary } from '../model/ProductSummary';
import { buildSearchQuery, DEFAULT_INVENTORY_FILTERS, type InventoryQueryInput } from './inventoryQueryModel';
import { useInventoryQuery } from './useInventoryQuery';

const SUMMARY: ProductSummary = { total: 3, inStock: 1, lowStock: 1, outOfStock: 1, totalUnits: 9, totalValue: 90 };

const product = (sku: string): Product => ({
  sku,
  name: sku,
  category: 'Tools',
  quantity: 1,
  location: '',
  status: 'In stock',
  updatedAt: '',
  taxable: true,
});

interface Pending {
  query: ProductSearchQuery;
  resolve: (page: ProductPage) => void;
  reject: (failure: unknown) => void;
}

/** A service whose searches answer only when the test says so. */
function controlledService() {
  const pending: Pending[] = [];
  const service = {
    search: vi.fn(
      (query: ProductSearchQuery) =>
        new Promise<ProductPage>((resolve, reject) => {
          pending.push({ query, resolve, reject });
        }),
    ),
    summary: vi.fn(async () => SUMMARY),
    listCategories: vi.fn(async () => []),
  };
  return { service: service as unknown as ProductsService, search: service.search, pending };
}

async function flush() {
  await act(async () => {
    await Promise.resolve();
  });
}

const base: InventoryQueryInput = {
  debouncedQuery: '',
  tab: 'All',
  filters: DEFAULT_INVENTORY_FILTERS,
  sort: 'name',
  skus: null,
  page: 1,
};

describe('buildSearchQuery', () => {
  it.each<[string, Partial<InventoryQueryInput>, Partial<ProductSearchQuery>]>([
    ['defaults leave every filter out', {}, { query: '', sort: 'name', page: 1, pageSize: 20 }],
    ['a tab becomes the status', { tab: 'Low stock' }, { status: 'Low stock' }],
    [
      'category, zone and days',
      { filters: { categoryId: 'c1', location: 'B', from: '2024-01-01', to: '2024-02-01' } },
      { categoryId: 'c1', location: 'B', updatedFrom: '2024-01-01', updatedTo: '2024-02-01' },
    ],
    ['an empty SKU set still filters', { skus: [] }, { skus: [] }],
    ['the page and sort', { page: 4, sort: 'price_desc' }, { page: 4, sort: 'price_desc' }],
  ])('%s', (_name, input, expected) => {
    const built = buildSearchQuery({ ...base, ...input });
    expect(built).toMatchObject(expected);
    if (!input.tab) expect(built).not.toHaveProperty('status');
    if (!input.filters) {
      for (const key of ['categoryId', 'location', 'updatedFrom', 'updatedTo']) expect(built).not.toHaveProperty(key);
    }
    if (input.skus === undefined) expect(built).not.toHaveProperty('skus');
  });
});

describe('useInventoryQuery', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('sends three quick keystrokes as one search 250 ms after the last, on page 1', async () => {
    const { service, search, pending } = controlledService();
    const { result } = renderHook(() => useInventoryQuery(service));
    pending[0].resolve({ items: [product('A')], total: 60 });
    await flush();
    act(() => result.current.setPage(3));
    expect(search).toHaveBeenLastCalledWith(expect.objectContaining({ page: 3 }));
    const callsBefore = search.mock.calls.length;

    for (const text of ['d', 'dr', 'dri']) {
      act(() => result.current.setQuery(text));
      act(() => vi.advanceTimersByTime(100));
    }
    expect(search).toHaveBeenCalledTimes(callsBefore);
    act(() => vi.advanceTimersByTime(150));
    expect(search).toHaveBeenCalledTimes(callsBefore + 1);
    expect(search).toHaveBeenLastCalledWith(expect.objectContaining({ query: 'dri', page: 1 }));
    expect(result.current.page).toBe(1);
  });

  it('sends the search from the debounce timer’s own task, with no frame before it', async () => {
    const { service, search, pending } = controlledService();
    const { result } = renderHook(() => useInventoryQuery(service));
    pending[0].resolve({ items: [product('A')], total: 60 });
    await flush();
    act(() => result.current.setQuery('dri'));
    // Outside act: only what the timer itself runs counts, as in the browser.
    vi.advanceTimersByTime(250);
    expect(search).toHaveBeenLastCalledWith(expect.objectContaining({ query: 'dri' }));
    await flush();
  });

  it.each<[string, (state: ReturnType<typeof useInventoryQuery>) => void]>([
    ['a category', (s) => s.setFilters({ ...s.filters, categoryId: 'c2' })],
    ['a tab', (s) => s.setTab('Out of stock')],
    ['a sort', (s) => s.setSort('price_asc')],
    ['a SKU set', (s) => s.setSkus(['A'])],
  ])('choosing %s on page 3 returns to page 1 without asking for page 3 again', async (_name, change) => {
    const { service, search, pending } = controlledService();
    const { result } = renderHook(() => useInventoryQuery(service));
    pending[0].resolve({ items: [product('A')], total: 60 });
    await flush();
    act(() => result.current.setPage(3));
    const callsBefore = search.mock.calls.length;
    act(() => change(result.current));
    expect(result.current.page).toBe(1);
    expect(search.mock.calls.slice(callsBefore).map(([q]) => q.page)).toEqual([1]);
  });

  it('clamps page 3 to page 2 when the total shrinks to 25', async () => {
    const { service, pending } = controlledService();
    const { result } = renderHook(() => useInventoryQuery(service));
    pending[0].resolve({ items: [product('A')], total: 60 });
    await flush();
    act(() => result.current.setPage(3));
    pending[1].resolve({ items: [], total: 25 });
    await flush();
    expect(result.current.pageCount).toBe(2);
    expect(result.current.page).toBe(2);
  });

  it('applies only the latest answer when an older one arrives last', async () => {
    const { service, pending } = controlledService();
    const { result } = renderHook(() => useInventoryQuery(service));
    act(() => result.current.setTab('Low stock'));
    pending[1].resolve({ items: [product('NEW')], total: 1 });
    await flush();
    pending[0].resolve({ items: [product('OLD')], total: 50 });
    await flush();
    expect(result.current.items.map((item) => item.sku)).toEqual(['NEW']);
    expect(result.current.total).toBe(1);
    expect(result.current.loading).toBe(false);
  });

  it('keeps the last summary and shows the message when a load fails', async () => {
    const { service, pending } = controlledService();
    const { result } = renderHook(() => useInventoryQuery(service));
    pending[0].resolve({ items: [product('A')], total: 1 });
    await flush();
    act(() => result.current.refresh());
    pending[1].reject(new Error('Service down'));
    await flush();
    expect(result.current).toMatchObject({ items: [], total: 0, error: 'Service down', summary: SUMMARY, loading: false });
    expect(result.current.counts).toEqual({ All: 3, 'In stock': 1, 'Low stock': 1, 'Out of stock': 1 });
  });

  it('falls back to its own message for a failure without one', async () => {
    const { service, pending } = controlledService();
    const { result } = renderHook(() => useInventoryQuery(service));
    pending[0].reject(new Error(''));
    await flush();
    expect(result.current.error).toBe('Inventory could not be loaded.');
  });

  it('reset clears search, filters and SKU set but keeps tab and sort', async () => {
    const { service } = controlledService();
    const { result } = renderHook(() => useInventoryQuery(service));
    act(() => {
      result.current.setQuery('drill');
      result.current.setTab('Low stock');
      result.current.setSort('cost_desc');
      result.current.setSkus(['A']);
      result.current.setFilters({ ...DEFAULT_INVENTORY_FILTERS, categoryId: 'c1' });
    });
    act(() => result.current.reset());
    expect(result.current).toMatchObject({
      query: '',
      skus: null,
      filters: DEFAULT_INVENTORY_FILTERS,
      tab: 'Low stock',
      sort: 'cost_desc',
    });
  });
});
