// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { pageCount } from './pageCount';

describe('pageCount', () => {
  it.each([
    [80, 8, 10],
    [81, 8, 11],
    [8, 8, 1],
    [0, 8, 1],
    [17, 0, 17],
    [0, 0, 1],
  ])('%i items at %i a page take %i pages, at least one, also for a page size of 0', (total, pageSize, pages) => {
    expect(pageCount(total, pageSize)).toBe(pages);
  });
});
