import { isBlank } from '../../../core/forms/isBlank';

export type MarginNote = { kind: 'belowCost' } | { kind: 'margin'; margin: number };

/** The margin of a price over its cost, once both are numbers and the price is above 0. */
export function marginNote(priceText: string, costText: string): MarginNote | null {
  if (isBlank(priceText) || isBlank(costText)) return null;
  const price = Number(priceText);
  const cost = Number(costText);
  if (!Number.isFinite(price) || !Number.isFinite(cost) || price <= 0) return null;
  const margin = ((price - cost) / price) * 100;
  return margin < 0 ? { kind: 'belowCost' } : { kind: 'margin', margin: Math.round(margin) };
}
