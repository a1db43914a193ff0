import { emptyInvoicePreferences, type InvoicePreferences } from './emptyInvoicePreferences';

const keyOf = (storeId: string) => `qmh_invoice_preferences_${storeId}`;

function parsed(text: string | null): InvoicePreferences {
  const value: unknown = JSON.parse(text ?? 'null');
  if (!value || typeof value !== 'object') return emptyInvoicePreferences();
  const { notes, customItems, taxZones, defaultTaxZoneId } = value as Record<string, unknown>;
  if (!Array.isArray(notes) || !Array.isArray(customItems) || !Array.isArray(taxZones)) return emptyInvoicePreferences();
  return {
    notes: notes.filter((note): note is string => typeof note === 'string'),
    customItems,
    taxZones,
    defaultTaxZoneId: typeof defaultTaxZoneId === 'string' ? defaultTaxZoneId : null,
  };
}

/** Every writer reads, changes its own fields and writes the whole value back: nothing merges. */
export const invoicePreferences = {
  read(storeId: string): InvoicePreferences {
    try {
      return parsed(localStorage.getItem(keyOf(storeId)));
    } catch {
      return emptyInvoicePreferences();
    }
  },
  write(storeId: string, preferences: InvoicePreferences): void {
    localStorage.setItem(keyOf(storeId), JSON.stringify(preferences));
  },
};
