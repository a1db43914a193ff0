import { invoicePreferences } from './invoicePreferences';
import type { TaxZone } from './TaxZone';
import type { TaxZonesService } from './TaxZonesService';

const validRate = (rate: unknown): rate is number => typeof rate === 'number' && rate >= 0 && rate <= 100;

/**
 * Moves the locally kept zones to the server and carries the default over to the server's id; a default
 * the form changed meanwhile is kept.
 */
export async function migrateLocalTaxZones(storeId: string, service: TaxZonesService): Promise<void> {
  const before = invoicePreferences.read(storeId);
  if (before.taxZones.length === 0) return;
  let remappedDefault = before.defaultTaxZoneId;
  const failed: TaxZone[] = [];
  for (const zone of before.taxZones) {
    if (!zone.name?.trim() || !validRate(zone.rate)) continue;
    try {
      const saved = await service.save(zone.name, zone.rate);
      if (remappedDefault === zone.id) remappedDefault = saved.id;
    } catch {
      failed.push(zone);
    }
  }
  const current = invoicePreferences.read(storeId);
  const defaultTaxZoneId = current.defaultTaxZoneId === before.defaultTaxZoneId ? remappedDefault : current.defaultTaxZoneId;
  invoicePreferences.write(storeId, { ...current, taxZones: failed, defaultTaxZoneId });
}
