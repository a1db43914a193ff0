import type { CustomItem } from './CustomItem';
import type { TaxZone } from './TaxZone';

/** One store's invoice presets in local storage; items and zones are here only while they live locally. */
export interface InvoicePreferences {
  notes: string[];
  customItems: CustomItem[];
  taxZones: TaxZone[];
  /** May name a state, a local or a remote zone. */
  defaultTaxZoneId: string | null;
}

export function emptyInvoicePreferences(): InvoicePreferences {
  return { notes: [], customItems: [], taxZones: [], defaultTaxZoneId: null };
}
