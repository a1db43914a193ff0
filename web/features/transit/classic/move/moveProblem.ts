import { plural } from './pluralUnits';

/** Why a move cannot be sent, or null when it can. */
export function moveProblem(locationId: string, quantity: number | '', available: number): string | null {
  if (!locationId) return 'Select a transit location.';
  if (quantity === '' || !Number.isInteger(quantity) || quantity < 1) return 'Quantity must be a whole number of at least 1.';
  if (quantity > available) return `Only ${plural(available, 'unit')} available to move.`;
  return null;
}
