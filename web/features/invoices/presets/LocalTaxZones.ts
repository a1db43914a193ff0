import { byNameInsensitive } from './byNameInsensitive';
import { invoicePreferences } from './invoicePreferences';
import type { TaxZone } from './TaxZone';
import type { TaxZonesService } from './TaxZonesService';
import { upsertByName } from './upsertByName';
import { roundRate } from './wireDecimals';

/** The store's zones in its invoice preferences, without a session. */
export class LocalTaxZones implements TaxZonesService {
  constructor(private readonly storeId: string) {}

  async list(): Promise<TaxZone[]> {
    return byNameInsensitive(invoicePreferences.read(this.storeId).taxZones);
  }

  async save(name: string, ratePercent: number): Promise<TaxZone> {
    const preferences = invoicePreferences.read(this.storeId);
    const { list, saved } = upsertByName<TaxZone>(preferences.taxZones, { name: name.trim(), rate: roundRate(ratePercent) });
    invoicePreferences.write(this.storeId, { ...preferences, taxZones: list });
    return saved;
  }
}
