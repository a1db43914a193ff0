// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { bulkNotice, sitePriceFormat, wholeInRange } from './catalogTexts';

describe('catalogue page texts', () => {
  it.each([
    ['hide', 1, '1 product hidden.'],
    ['publish', 4, '4 products published.'],
    ['follow', 3, '3 products follow their category again.'],
    ['follow', 1, '1 product follows their category again.'],
  ] as const)('%s of %i', (action, count, text) => {
    expect(bulkNotice(action, count)).toBe(text);
  });

  it.each([
    ['20000', 1, 9999, 9999],
    ['0', 1, 9999, 1],
    ['7.6', 1, 9999, 8],
    ['', 1, 999, 1],
    ['abc', 1, 999, 1],
  ])('%j within %i–%i holds %i', (text, min, max, value) => {
    expect(wholeInRange(text, min, max)).toBe(value);
  });

  it.each([
    ['en-US', 'USD', '$12.50'],
    ['en-US', 'NOT-A-CODE', '$12.50'],
  ])('%s %s', (locale, currency, shown) => {
    expect(sitePriceFormat(locale, currency)(12.5)).toBe(shown);
  });
});
