import { numberOrZero } from '../../../../core/money/numberOrZero';
import type { ClassicReturnInvoice, ClassicReturnLine, ClassicReturnLookup } from './classicReturnTypes';

const units = (value: unknown) => Math.max(0, numberOrZero(value));

/**
 * The line's units still returnable. Returned units are counted per product, so two lines of one product
 * share that count: a line offers at most its own quantity of the product's units left on the invoice.
 */
export function eligibleLineUnits(invoice: ClassicReturnInvoice, line: ClassicReturnLine, returned: ClassicReturnLookup['returned_quantities']): number {
  const bought = invoice.line_items.filter((other) => other.product_id === line.product_id).reduce((sum, other) => sum + units(other.quantity), 0);
  const left = Math.max(0, bought - units(returned?.[line.product_id]));
  return Math.min(units(line.quantity), left);
}

/** The most units the form offers and sends: a line with nothing left still offers one, and the service decides. */
export const returnLimit = (eligible: number) => Math.max(1, eligible);

/** A typed quantity as it is sent: a whole number from 1 to the limit. */
export function boundQuantity(value: number, limit: number): number {
  const whole = Number.isFinite(value) ? Math.floor(value) : 1;
  return Math.min(limit, Math.max(1, whole));
}

const usd = (amount: number) => new Intl.NumberFormat('en-US', { style: 'currency', currency: 'USD' }).format(amount);

export const formatClassicUsd = (amount: unknown) => usd(numberOrZero(amount));

/** What the replacement costs beyond the returned units (below 0: it costs less). */
export function exchangeDifference(replacementPrice: unknown, replacementQuantity: unknown, unitPrice: unknown, returnQuantity: unknown): number {
  return numberOrZero(replacementPrice) * numberOrZero(replacementQuantity) - numberOrZero(unitPrice) * numberOrZero(returnQuantity);
}

/** The price difference as the page and the receipt say it; no money changes hands either way. */
export function priceDifferenceText(difference: number): string {
  // Whole cents decide, so a float remainder never reads as a difference.
  const cents = Math.round(difference * 100);
  if (cents > 0) return `Additional amount due: ${usd(cents / 100)}`;
  if (cents < 0) return `Lower-priced exchange selected. Handle difference according to store policy (${usd(-cents / 100)}).`;
  return 'Even exchange.';
}
