import type { StorefrontCartLine } from '../../api/StorefrontService';

/** Every issue but a price change stops the line from going to checkout. */
export const isBlockedLine = (line: StorefrontCartLine) => line.issues.some((issue) => issue !== 'price_changed');

/** What the shopper is told about a line, from its first issue only. */
export function cartLineNotice(line: StorefrontCartLine, formatPrice: (amount: number) => string): string | null {
  switch (line.issues[0]) {
    case 'unavailable':
      return 'This product is no longer sold here. Remove it to continue.';
    case 'out_of_stock':
      return 'This product just sold out.';
    case 'insufficient_stock':
      return line.availableQuantity != null
        ? `Only ${line.availableQuantity} left. Lower the quantity to continue.`
        : 'There is not enough stock for this quantity.';
    case 'price_changed':
      return line.unitPrice > line.snapshotUnitPrice
        ? `The price went up from ${formatPrice(line.snapshotUnitPrice)}.`
        : `The price dropped from ${formatPrice(line.snapshotUnitPrice)}.`;
    default:
      return null;
  }
}

export const attentionText = (blocked: number) =>
  blocked === 1 ? 'One item needs your attention before checkout.' : `${blocked} items need your attention before checkout.`;
