// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { byId, indexBy } from './indexBy';

describe('indexBy', () => {
  it('builds an index once for each list read, and again for a changed list', () => {
    const rows = [{ id: 'a', sku: 'A-1' }, { id: 'b', sku: 'B-1' }];
    const index = indexBy(rows, byId);
    expect(index.get('b')).toBe(rows[1]);
    expect(indexBy(rows, byId)).toBe(index);
    const changed = [...rows, { id: 'c', sku: 'C-1' }];
    expect(indexBy(changed, byId).get('c')).toBe(changed[2]);
    expect(indexBy(rows, byId).has('c')).toBe(false);
  });

  it('keeps one index for each key of a list', () => {
    const rows = [{ id: 'a', sku: 'A-1' }];
    const bySku = (row: { sku: string }) => row.sku;
    expect([indexBy(rows, bySku).get('A-1'), indexBy(rows, byId).get('A-1')]).toEqual([rows[0], undefined]);
  });
});
