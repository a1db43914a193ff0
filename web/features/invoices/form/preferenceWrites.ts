import { invoicePreferences } from '../presets/invoicePreferences';

/** The form writes only its notes and default zone; items and zones are read fresh, as other writers keep them. */
export function writeFormPreferences(storeId: string, change: { notes?: string[]; defaultTaxZoneId?: string | null }): void {
  const current = invoicePreferences.read(storeId);
  invoicePreferences.write(storeId, { ...current, ...change });
}
