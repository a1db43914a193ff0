// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { Product } from '../model/Product';
import { sortProducts } from './sortProducts';

const row = (sku: string, name: string, over: Partial<Product> = {}): Product => ({
  sku,
  name,
  category: 'Tools',
  quantity: 1,
  location: '',
  status: 'In stock',
  updatedAt: '2026-09-01',
  taxable: true,
  ...over,
});

const ROWS: Product[] = [
  row('S3', 'Cable', { category: 'Uncategorized', cost: 3, unitPrice: 9, updatedAt: '2026-09-03', quantity: 2 }),
  row('S1', 'Anchor', { category: 'Tools', cost: 8, updatedAt: '2026-09-01', quantity: 2 }),
  row('S2', 'Anchor', { category: 'Adhesives', unitPrice: 4, updatedAt: '2026-09-05', quantity: 7 }),
  row('S4', 'Bolt', { category: '', cost: 3, unitPrice: 1, updatedAt: '2026-09-02', quantity: 0 }),
];

describe('sortProducts', () => {
  it.each<{ sort: string; skus: string[] }>([
    { sort: 'name', skus: ['S1', 'S2', 'S4', 'S3'] },
    { sort: 'unknown-key', skus: ['S1', 'S2', 'S4', 'S3'] },
    { sort: 'name_desc', skus: ['S3', 'S4', 'S2', 'S1'] },
    { sort: 'category', skus: ['S2', 'S1', 'S4', 'S3'] },
    { sort: 'category_desc', skus: ['S1', 'S2', 'S4', 'S3'] },
    { sort: 'cost_asc', skus: ['S4', 'S3', 'S1', 'S2'] },
    { sort: 'cost_desc', skus: ['S1', 'S4', 'S3', 'S2'] },
    { sort: 'price_asc', skus: ['S1', 'S4', 'S2', 'S3'] },
    { sort: 'price_desc', skus: ['S3', 'S2', 'S4', 'S1'] },
    { sort: 'quantity_asc', skus: ['S4', 'S3', 'S1', 'S2'] },
    { sort: 'quantity_desc', skus: ['S2', 'S3', 'S1', 'S4'] },
    { sort: 'updated', skus: ['S2', 'S3', 'S4', 'S1'] },
    { sort: 'newest', skus: ['S2', 'S3', 'S4', 'S1'] },
    { sort: 'updated_asc', skus: ['S1', 'S4', 'S3', 'S2'] },
    { sort: 'sku', skus: ['S1', 'S2', 'S3', 'S4'] },
  ])('$sort', ({ sort, skus }) => {
    expect(sortProducts(ROWS, sort).map((p) => p.sku)).toEqual(skus);
  });

  it('returns a copy', () => {
    const sorted = sortProducts(ROWS, 'sku');
    expect(sorted).not.toBe(ROWS);
    expect(ROWS[0].sku).toBe('S3');
  });
});
