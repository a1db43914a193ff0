// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { StorefrontCartLine } from '../../api/StorefrontService';
import { attentionText, cartLineNotice, isBlockedLine } from './cartLineNotice';

const line = (overrides: Partial<StorefrontCartLine>): StorefrontCartLine => ({
  productId: 'p1',
  sku: 'SKU-1',
  title: 'Driver',
  imageUrl: null,
  quantity: 2,
  snapshotUnitPrice: 10,
  unitPrice: 10,
  lineTotal: 20,
  availability: 'in_stock',
  availableQuantity: null,
  issues: [],
  ...overrides,
});
const usd = (amount: number) => `$${amount.toFixed(2)}`;

describe('cart line notices', () => {
  it.each<[string, Partial<StorefrontCartLine>, string | null, boolean]>([
    ['no issue', {}, null, false],
    ['no longer sold', { issues: ['unavailable'] }, 'This product is no longer sold here. Remove it to continue.', true],
    ['sold out', { issues: ['out_of_stock'] }, 'This product just sold out.', true],
    ['too few with a known count', { issues: ['insufficient_stock'], availableQuantity: 2 }, 'Only 2 left. Lower the quantity to continue.', true],
    ['too few with none left known', { issues: ['insufficient_stock'], availableQuantity: 0 }, 'Only 0 left. Lower the quantity to continue.', true],
    ['too few without a count', { issues: ['insufficient_stock'] }, 'There is not enough stock for this quantity.', true],
    ['a price gone up', { issues: ['price_changed'], unitPrice: 12.5 }, 'The price went up from $10.00.', false],
    ['a price gone down', { issues: ['price_changed'], unitPrice: 8 }, 'The price dropped from $10.00.', false],
    ['a price change first, then too few', { issues: ['price_changed', 'insufficient_stock'], unitPrice: 12, availableQuantity: 1 }, 'The price went up from $10.00.', true],
    ['too few first, then a price change', { issues: ['insufficient_stock', 'price_changed'], availableQuantity: 1 }, 'Only 1 left. Lower the quantity to continue.', true],
  ])('%s', (_, overrides, notice, blocked) => {
    expect(cartLineNotice(line(overrides), usd)).toBe(notice);
    expect(isBlockedLine(line(overrides))).toBe(blocked);
  });

  it.each([
    [1, 'One item needs your attention before checkout.'],
    [3, '3 items need your attention before checkout.'],
  ])('%i blocked lines read %s', (count, text) => {
    expect(attentionText(count)).toBe(text);
  });
});
