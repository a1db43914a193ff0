import type { TaxZone } from './TaxZone';
import { US_STATE_TAX_ZONES } from './usSalesTax';

export function stateTaxZone(code: string | undefined): TaxZone | undefined {
  const wanted = (code ?? '').trim().toUpperCase();
  if (!wanted) return undefined;
  return US_STATE_TAX_ZONES.find((zone) => zone.id === `std:${wanted}`);
}
