// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { StorefrontVariant } from '../../api/StorefrontService';
import { pickVariant, variantAxes } from './variantChoice';

const variant = (id: string, options: Record<string, string>): StorefrontVariant => ({
  id,
  sku: id,
  price: 10,
  compareAtPrice: null,
  availability: 'in_stock',
  stockCount: null,
  options,
  images: [],
});

// Black comes in S and M, Blue only in M, Red only in L.
const VARIANTS = [
  variant('black-s', { Color: 'Black', Size: 'S' }),
  variant('black-m', { Color: 'Black', Size: 'M' }),
  variant('blue-m', { Color: 'Blue', Size: 'M' }),
  variant('red-l', { Color: 'Red', Size: 'L' }),
];
const byId = (id: string) => VARIANTS.find((v) => v.id === id)!;

describe('variant choice', () => {
  it('lists every axis and its values in the order first met', () => {
    expect(variantAxes(VARIANTS)).toEqual([
      { name: 'Color', values: ['Black', 'Blue', 'Red'] },
      { name: 'Size', values: ['S', 'M', 'L'] },
    ]);
    expect(variantAxes([variant('a', {}), variant('b', {})])).toEqual([]);
  });

  it.each([
    ['the exact match with the other colour', 'black-m', 'Color', 'Blue', 'blue-m'],
    ['the exact match with the other size', 'black-m', 'Size', 'S', 'black-s'],
    ['the first with that value when no exact match exists', 'black-s', 'Color', 'Blue', 'blue-m'],
    ['the first with that size when the colour lacks it', 'blue-m', 'Size', 'S', 'black-s'],
    ['the selected variant for its own value', 'red-l', 'Color', 'Red', 'red-l'],
    ['the selected variant when no variant has the value', 'black-s', 'Color', 'Green', 'black-s'],
    ['the selected variant for an axis nobody has', 'black-s', 'constructor', 'x', 'black-s'],
  ])('picks %s', (_, selected, axis, value, expected) => {
    expect(pickVariant(VARIANTS, byId(selected), axis, value).id).toBe(expected);
  });
});
