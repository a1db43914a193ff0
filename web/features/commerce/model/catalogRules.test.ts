// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { catalogConfigSummary, readCatalogConfig, writeCatalogConfig } from './catalogConfig';
import { discountPercent, parsePriceInput, publishStateText } from './sitePricing';
import { DEFAULT_STOCK_DISPLAY, normalizeStockDisplay, stockRulesToWire, stockStatus } from './stockDisplay';

describe('stock display rules', () => {
  const threshold = { ...DEFAULT_STOCK_DISPLAY, lowStockMode: 'threshold' as const, lowStockThreshold: 5 };
  const off = { ...DEFAULT_STOCK_DISPLAY, lowStockMode: 'off' as const };
  it.each([
    [0, 3, DEFAULT_STOCK_DISPLAY, 'out_of_stock'],
    [-2, 3, DEFAULT_STOCK_DISPLAY, 'out_of_stock'],
    [3, 3, DEFAULT_STOCK_DISPLAY, 'low_stock'],
    [4, 3, DEFAULT_STOCK_DISPLAY, 'in_stock'],
    [1, 0, DEFAULT_STOCK_DISPLAY, 'in_stock'],
    [5, 0, threshold, 'low_stock'],
    [6, 0, threshold, 'in_stock'],
    [1, 9, off, 'in_stock'],
  ])('%i units, reorder point %i', (quantity, reorderPoint, rules, availability) => {
    expect(stockStatus(quantity, reorderPoint, rules)).toBe(availability);
  });

  it.each([
    [{ low_stock_threshold: 0 }, { lowStockThreshold: 5 }],
    [{ low_stock_threshold: 7.6 }, { lowStockThreshold: 8 }],
    [{ low_stock_threshold: 10000 }, { lowStockThreshold: 5 }],
    [{ stock_count_ceiling: '9' }, { stockCountCeiling: 10 }],
    [{ low_stock_mode: 'sometimes' }, { lowStockMode: 'reorder_point' }],
    [{ low_stock_mode: 'off' }, { lowStockMode: 'off' }],
    [{ in_stock_label: `  ${'x'.repeat(50)}` }, { inStockLabel: 'x'.repeat(40) }],
    [{ low_stock_label: '   ' }, { lowStockLabel: null }],
    [{ show_out_of_stock: 'no' }, { showOutOfStock: true }],
    [{ show_out_of_stock: false }, { showOutOfStock: false }],
  ])('normalizes %j', (stored, expected) => {
    expect(normalizeStockDisplay(stored)).toMatchObject(expected);
  });

  it.each([
    [DEFAULT_STOCK_DISPLAY, {}],
    [{ ...DEFAULT_STOCK_DISPLAY, lowStockMode: 'threshold' as const, lowStockThreshold: 5 }, { low_stock_mode: 'threshold', low_stock_threshold: 5 }],
    [{ ...DEFAULT_STOCK_DISPLAY, lowStockThreshold: 9 }, {}],
    [{ ...DEFAULT_STOCK_DISPLAY, showOutOfStock: false, showStockCount: true, stockCountCeiling: 20, lowStockLabel: 'Few left' }, { show_out_of_stock: false, show_stock_count: true, stock_count_ceiling: 20, low_stock_label: 'Few left' }],
  ])('writes only what differs %#', (rules, wire) => {
    expect(stockRulesToWire(rules)).toEqual(wire);
    expect(normalizeStockDisplay(stockRulesToWire(rules))).toEqual({ ...rules, lowStockThreshold: rules.lowStockMode === 'threshold' ? rules.lowStockThreshold : 5 });
  });
});

describe('price rules', () => {
  it.each([
    ['12,5', { ok: true, value: 12.5 }],
    ['9.95', { ok: true, value: 9.95 }],
    ['0.29', { ok: true, value: 0.29 }],
    ['   ', { ok: true, value: null }],
    ['12.345', { ok: false, error: 'Use at most two decimals.' }],
    ['1,234.50', { ok: false, error: 'Enter a number.' }],
    ['-1', { ok: false, error: 'Prices cannot be negative.' }],
    ['abc', { ok: false, error: 'Enter a number.' }],
    ['1e3', { ok: false, error: 'Enter a number.' }],
  ])('%j', (text, result) => {
    expect(parsePriceInput(text)).toEqual(result);
  });

  it.each([
    [100, 75, 25],
    [75, 75, null],
    [null, 75, null],
    [30, 20, 33],
  ])('compare-at %s over %s is %s %%', (compareAtPrice, effectivePrice, percent) => {
    expect(discountPercent({ compareAtPrice, effectivePrice })).toBe(percent);
  });

  it.each([
    [true, true, 'Published'],
    [true, false, 'Published from a hidden category'],
    [false, true, 'Hidden for this site'],
    [null, true, 'Published with its category'],
    [null, false, 'Hidden with its category'],
  ])('override %s, category visible %s', (publishedOverride, categoryVisible, text) => {
    expect(publishStateText({ publishedOverride, categoryVisible })).toBe(text);
  });
});

describe('catalogue configuration', () => {
  it('reads distinct non-empty ids and keeps other entries when writing', () => {
    const config = { categories: ['a', '', 'a', 3, 'b'], featured_product_ids: 'x', priceList: 'retail' };
    expect(readCatalogConfig(config)).toEqual({ categories: ['a', 'b'], featured: [] });
    const ids = Array.from({ length: 15 }, (_, i) => `p${i}`);
    expect(writeCatalogConfig(config, ['a'], ids)).toEqual({ categories: ['a'], featured_product_ids: ids.slice(0, 12), priceList: 'retail' });
  });

  it.each([
    [{}, 'All categories'],
    [{ categories: ['a'] }, '1 category'],
    [{ categories: ['a', 'b'], featured_product_ids: ['p'] }, '2 categories · 1 featured'],
    [{ featured_product_ids: ['p', 'q'] }, 'All categories · 2 featured'],
  ])('summarises %j', (config, text) => {
    expect(catalogConfigSummary(config)).toBe(text);
  });
});
