// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import { inventoryTotals } from './inventoryTotals';
import { isProductRecord } from './isProductRecord';
import { normalizeProduct } from './normalizeProduct';
import { paginate } from './paginate';
import type { Product } from './Product';
import type { StockStatus } from './StockStatus';
import { stockStatusLabel } from './stockStatusLabel';
import { stockStatusOf } from './stockStatusOf';

const product = (over: Partial<Product>): Product => ({
  sku: 'S',
  name: 'N',
  category: 'C',
  quantity: 0,
  location: '',
  status: 'In stock',
  updatedAt: '',
  taxable: true,
  ...over,
});

describe('stock status', () => {
  it.each<{ quantity: number; reorderPoint?: number; status: StockStatus }>([
    { quantity: 0, status: 'Out of stock' },
    { quantity: -2, status: 'Out of stock' },
    { quantity: 5, status: 'Low stock' },
    { quantity: 6, status: 'In stock' },
    { quantity: 3, reorderPoint: 3, status: 'Low stock' },
    { quantity: 3, reorderPoint: 0, status: 'In stock' },
    { quantity: 0.5, reorderPoint: 0, status: 'In stock' },
  ])('stockStatusOf($quantity, $reorderPoint) is $status', ({ quantity, reorderPoint, status }) => {
    expect(stockStatusOf(quantity, reorderPoint)).toBe(status);
  });

  it.each<{ title: string; input: Partial<Product>; quantity: number; reorderPoint: number; status: StockStatus }>([
    { title: 'no reorder point counts 0, so 5 units are in stock', input: { quantity: 5 }, quantity: 5, reorderPoint: 0, status: 'In stock' },
    { title: 'a negative quantity is clamped', input: { quantity: -4, reorderPoint: -1 }, quantity: 0, reorderPoint: 0, status: 'Out of stock' },
    { title: 'text is not a number', input: { quantity: '7' as unknown as number }, quantity: 0, reorderPoint: 0, status: 'Out of stock' },
    { title: 'NaN counts 0', input: { quantity: Number.NaN, reorderPoint: Number.NaN }, quantity: 0, reorderPoint: 0, status: 'Out of stock' },
    { title: 'fractions stay', input: { quantity: 2.5, reorderPoint: 3 }, quantity: 2.5, reorderPoint: 3, status: 'Low stock' },
    { title: 'a stale stored status is replaced', input: { quantity: 9, reorderPoint: 2, status: 'Out of stock' }, quantity: 9, reorderPoint: 2, status: 'In stock' },
  ])('normalizeProduct: $title', ({ input, quantity, reorderPoint, status }) => {
    expect(normalizeProduct(product(input))).toMatchObject({ quantity, reorderPoint, status });
  });

  it.each<{ status: StockStatus; en: string; es: string }>([
    { status: 'In stock', en: 'In stock', es: 'En stock' },
    { status: 'Low stock', en: 'Low stock', es: 'Stock bajo' },
    { status: 'Out of stock', en: 'Out of stock', es: 'Agotado' },
  ])('label of $status', ({ status, en, es }) => {
    expect(stockStatusLabel(status)).toBe(en);
    setModuleLanguage('es');
    expect(stockStatusLabel(status)).toBe(es);
    setModuleLanguage('en');
  });

  it('shows an unknown stored status as it is', () => {
    expect(stockStatusLabel('Discontinued' as StockStatus)).toBe('Discontinued');
  });
});

describe('list helpers', () => {
  it('inventoryTotals counts units, value, statuses and active SKUs', () => {
    const totals = inventoryTotals([
      product({ quantity: 2, unitPrice: 10.5, status: 'Low stock' }),
      product({ quantity: 0, unitPrice: 99, status: 'Out of stock' }),
      product({ quantity: 3, status: 'In stock' }),
    ]);
    expect(totals).toEqual({ totalUnits: 5, value: 21, lowStock: 1, outOfStock: 1, activeSkus: 2 });
    expect(inventoryTotals([])).toEqual({ totalUnits: 0, value: 0, lowStock: 0, outOfStock: 0, activeSkus: 0 });
  });

  it.each<{ title: string; value: unknown; ok: boolean }>([
    { title: 'a full row', value: product({}), ok: true },
    { title: 'null', value: null, ok: false },
    { title: 'a list', value: [product({})], ok: false },
    { title: 'quantity as text', value: { ...product({}), quantity: '3' }, ok: false },
    { title: 'no location', value: { ...product({}), location: undefined }, ok: false },
    { title: 'updatedAt as a number', value: { ...product({}), updatedAt: 20260925 }, ok: false },
    { title: 'a text', value: 'QMH-1042', ok: false },
  ])('isProductRecord: $title', ({ value, ok }) => {
    expect(isProductRecord(value)).toBe(ok);
  });

  it.each<{ page: number; size: number; items: number[] }>([
    { page: 1, size: 2, items: [1, 2] },
    { page: 3, size: 2, items: [5] },
    { page: 4, size: 2, items: [] },
    { page: 0, size: 2, items: [] },
  ])('paginate page $page of $size', ({ page, size, items }) => {
    expect(paginate([1, 2, 3, 4, 5], page, size)).toEqual(items);
  });
});
