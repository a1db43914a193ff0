import type { TaxZone } from './TaxZone';
import { US_STATE_TAX_ZONES } from './usSalesTax';

/** State zones are looked at first, then the given custom ones. */
export function findTaxZone(id: string | null | undefined, customZones: readonly TaxZone[]): TaxZone | undefined {
  if (!id) return undefined;
  return US_STATE_TAX_ZONES.find((zone) => zone.id === id) ?? customZones.find((zone) => zone.id === id);
}
