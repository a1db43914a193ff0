// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { pageCount, paginationItems } from './paginationItems';

describe('pagination', () => {
  it.each([
    [80, 8, 5, '1 … 4 5 6 … 10'],
    [80, 8, 1, '1 2 … 10'],
    [80, 8, 10, '1 … 9 10'],
    [80, 8, 3, '1 2 3 4 … 10'],
    [80, 8, 4, '1 … 3 4 5 … 10'],
    [24, 8, 2, '1 2 3'],
    [9, 8, 1, '1 2'],
    [8, 8, 1, '1'],
    [0, 8, 1, '1'],
  ])('%i items at %i a page, on page %i: %s', (total, pageSize, page, shown) => {
    const items = paginationItems(page, pageCount(total, pageSize));
    expect(items.map((item) => (item === 'gap' ? '…' : String(item))).join(' ')).toBe(shown);
  });

  it('counts at least one page, also for a page size of 0', () => {
    expect(pageCount(17, 0)).toBe(17);
    expect(pageCount(0, 0)).toBe(1);
  });
});
