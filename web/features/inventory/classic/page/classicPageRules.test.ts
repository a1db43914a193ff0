// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { ClassicCategory } from '../api/ClassicCategory';
import type { ClassicProduct } from '../api/ClassicProduct';
import { FIRST_PAGE, cursorOf, nextPage, previousPage, type ClassicListState } from './classicListModel';
import { isFallbackCategory } from './isFallbackCategory';
import { stockBadgeKind } from './stockBadgeKind';
import { summaryFigures } from './summaryFigures';
import { uniqueCategories } from './uniqueCategories';

const category = (name: string, extra: Partial<ClassicCategory> = {}): ClassicCategory => ({ category_id: name, name, ...extra });
const product = (quantity: number, reorder_point?: number): ClassicProduct =>
  ({ product_id: String(quantity), name: 'x', price: 1, quantity, reorder_point, store_serial_numbers: [] }) as ClassicProduct;

describe('the stock badge', () => {
  it.each([
    { quantity: 0, reorder: 5, kind: 'out-of-stock' },
    { quantity: 0, reorder: undefined, kind: 'out-of-stock' },
    { quantity: 5, reorder: 5, kind: 'low-stock' },
    { quantity: 1, reorder: 5, kind: 'low-stock' },
    { quantity: 6, reorder: 5, kind: 'in-stock' },
    { quantity: 1, reorder: undefined, kind: 'in-stock' },
  ])('$quantity units with reorder point $reorder: $kind', ({ quantity, reorder, kind }) => {
    expect(stockBadgeKind(quantity, reorder)).toBe(kind);
  });
});

describe('categories as shown', () => {
  it('keeps the first of names that differ in letter case and blanks, under its own spelling', () => {
    const shown = uniqueCategories([category('Tools'), category(' tools '), category('Paint'), category('TOOLS')]);
    expect(shown.map((entry) => entry.name)).toEqual(['Tools', 'Paint']);
  });

  it.each([
    { title: 'marked default', entry: category('Other', { is_default: true }), fallback: true },
    { title: 'named Miscellaneous but not marked', entry: category('Miscellaneous', { is_default: false }), fallback: true },
    { title: 'named with blanks and capitals', entry: category('  MISCELLANEOUS '), fallback: true },
    { title: 'an ordinary one', entry: category('Misc'), fallback: false },
  ])('$title is the fallback: $fallback', ({ entry, fallback }) => expect(isFallbackCategory(entry)).toBe(fallback));
});

describe('the summary cards', () => {
  const page = [product(0, 5), product(3, 5), product(10, 2)];
  it.each([
    { title: 'no summary: the page', summary: null, expected: { totalUnits: 13, totalProducts: 3, lowStock: 1, outOfStock: 1 } },
    {
      title: 'a 0 from the service is shown as 0',
      summary: { total_units_in_stock: 0, total_products: 0, low_stock: 0, out_of_stock: 0 },
      expected: { totalUnits: 0, totalProducts: 0, lowStock: 0, outOfStock: 0 },
    },
    {
      title: 'a missing field falls back alone',
      summary: { total_units_in_stock: 900, total_products: 50, low_stock: null },
      expected: { totalUnits: 900, totalProducts: 50, lowStock: 1, outOfStock: 1 },
    },
  ])('$title', ({ summary, expected }) => expect(summaryFigures(summary, page)).toEqual(expected));
});

describe('the cursor stack', () => {
  it('fetches a page again with the cursor stored on its first visit', () => {
    let state: ClassicListState = { ...FIRST_PAGE, nextCursor: 'c2' };
    state = { ...nextPage(state), nextCursor: 'c3' };
    state = { ...nextPage(state), nextCursor: null };
    state = { ...previousPage(state), nextCursor: 'c3-newer' };
    state = nextPage(state);
    expect(state.pageIndex).toBe(2);
    expect(cursorOf(state)).toBe('c3');
    expect(state.cursorStack).toEqual([null, 'c2', 'c3']);
  });

  it('stays on the last page and on the first', () => {
    expect(nextPage(FIRST_PAGE)).toBe(FIRST_PAGE);
    expect(previousPage(FIRST_PAGE).pageIndex).toBe(0);
  });
});
