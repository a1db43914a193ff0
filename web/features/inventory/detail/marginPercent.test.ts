// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { marginPercent } from './marginPercent';
import { roundedMargin } from './roundedMargin';

describe('marginPercent', () => {
  it.each([
    { unitPrice: 100, cost: 60, margin: 40 },
    { unitPrice: 100, cost: 120, margin: -20 },
    { unitPrice: 100, cost: 0, margin: 100 },
    { unitPrice: 0, cost: 10, margin: null },
    { unitPrice: -5, cost: 1, margin: null },
    { unitPrice: 100, cost: undefined, margin: null },
    { unitPrice: undefined, cost: 5, margin: null },
  ])('price $unitPrice and cost $cost give $margin', ({ unitPrice, cost, margin }) => {
    expect(marginPercent({ unitPrice, cost })).toBe(margin);
  });
});

describe('roundedMargin', () => {
  it.each([
    [12.5, 13],
    [-12.5, -13],
    [12.49, 12],
    [-0.4, -0],
    [33.333, 33],
  ])('%d rounds to %d', (percent, whole) => {
    expect(roundedMargin(percent)).toBe(whole);
  });
});
