import { describe, expect, it } from 'vitest';
import { pageNumbers } from './pageNumbers';

describe('pageNumbers', () => {
  it.each<{ current: number; count: number; items: Array<number | 'gap'> }>([
    { current: 5, count: 10, items: [1, 'gap', 4, 5, 6, 'gap', 10] },
    { current: 3, count: 10, items: [1, 2, 3, 4, 'gap', 10] },
    { current: 1, count: 4, items: [1, 2, 3, 4] },
    { current: 10, count: 10, items: [1, 'gap', 9, 10] },
    { current: 1, count: 1, items: [1] },
  ])('page $current of $count', ({ current, count, items }) => {
    expect(pageNumbers(current, count)).toEqual(items);
  });

  it.each<{ current: number; count: number; items: Array<number | 'gap'> }>([
    { current: 4, count: 10, items: [1, 'gap', 3, 4, 5, 'gap', 10] },
    { current: 3, count: 10, items: [1, 2, 3, 4, 'gap', 10] },
    { current: 1, count: 3, items: [1, 2, 3] },
  ])('page $current of $count, a lone missing page a gap too', ({ current, count, items }) => {
    expect(pageNumbers(current, count, { fillLoneGap: false })).toEqual(items);
  });
});
