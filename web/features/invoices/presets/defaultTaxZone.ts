import { findTaxZone } from './findTaxZone';
import { stateTaxZone } from './stateTaxZone';
import type { TaxZone } from './TaxZone';

/** The saved default when it still resolves, else the store's state zone; none leaves the form on a custom 0 %. */
export function defaultTaxZone(defaultId: string | null, customZones: readonly TaxZone[], storeState: string | undefined): TaxZone | undefined {
  return findTaxZone(defaultId, customZones) ?? stateTaxZone(storeState);
}
