// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { ClassicProduct } from './ClassicProduct';
import { normalizeClassicProduct, normalizeClassicProducts } from './normalizeClassicProduct';
import { toClassicCategory } from './toClassicCategory';

const product = (serials: unknown): ClassicProduct =>
  ({ product_id: 'p1', name: 'Drill', price: 10, quantity: 2, store_serial_numbers: serials }) as ClassicProduct;

describe('normalizeClassicProduct', () => {
  it.each([
    { title: 'a list stays', serials: ['SN-1', 'SN-2'], expected: ['SN-1', 'SN-2'] },
    { title: 'missing', serials: undefined, expected: [] },
    { title: 'null', serials: null, expected: [] },
    { title: 'a text', serials: 'SN-1', expected: [] },
    { title: 'an object', serials: { 0: 'SN-1' }, expected: [] },
  ])('store serials $title', ({ serials, expected }) => {
    const normalized = normalizeClassicProduct(product(serials));
    expect(normalized.store_serial_numbers).toEqual(expected);
    expect(normalized).toMatchObject({ product_id: 'p1', name: 'Drill', price: 10, quantity: 2 });
  });

  it.each([null, undefined])('turns a list that is %s into none', (list) => {
    expect(normalizeClassicProducts(list)).toEqual([]);
  });
});

describe('toClassicCategory', () => {
  it.each([
    {
      title: 'with a picture',
      json: { id: 'c1', name: 'Tools', is_default: false, image_s3_key: 'k/1', image_url: 'https://x/1', created_at: 'a', updated_at: 'b' },
      expected: { category_id: 'c1', name: 'Tools', is_default: false, image_key: 'k/1', image_url: 'https://x/1', created_at: 'a', updated_at: 'b' },
    },
    {
      title: 'with null picture fields',
      json: { id: 'c2', name: 'Misc', is_default: true, image_s3_key: null, image_url: null, created_at: 'a', updated_at: 'b' },
      expected: { category_id: 'c2', name: 'Misc', is_default: true, created_at: 'a', updated_at: 'b' },
    },
    {
      title: 'without picture fields',
      json: { id: 'c3', name: 'Bare' },
      expected: { category_id: 'c3', name: 'Bare' },
    },
  ])('maps a category $title', ({ json, expected }) => {
    const category = toClassicCategory(json);
    expect(category).toMatchObject(expected);
    if (!('image_key' in expected)) {
      expect('image_key' in category).toBe(false);
      expect('image_url' in category).toBe(false);
    }
  });
});
