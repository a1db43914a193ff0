import { numberOrZero } from '../../../core/money/numberOrZero';
import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import { jsonBody } from '../../../core/session/jsonBody';
import { readApiFailure } from '../../../core/session/readApiFailure';
import { sessionRequest } from '../../../core/session/sessionRequest';
import { invoiceText } from '../rules/invoiceText';
import { PRESET_PATHS } from './presetPaths';
import type { TaxZone } from './TaxZone';
import { TaxZoneError } from './TaxZoneError';
import type { TaxZonesService } from './TaxZonesService';
import { rateText } from './wireDecimals';

interface TaxZoneRecord {
  id: string;
  name: string;
  rate_percent: string | number;
}

const taxZoneFromWire = (record: TaxZoneRecord): TaxZone => ({ id: record.id, name: record.name, rate: numberOrZero(record.rate_percent) });

/** Workspace-wide zones: the requests carry no location. */
export class TaxZonesApi implements TaxZonesService {
  constructor(private readonly session: InventoryHostApi) {}

  async list(): Promise<TaxZone[]> {
    const records = await sessionRequest<TaxZoneRecord[]>(PRESET_PATHS.taxZones, this.session);
    return records.map(taxZoneFromWire);
  }

  async save(name: string, ratePercent: number): Promise<TaxZone> {
    try {
      const body = jsonBody({ name: name.trim(), rate_percent: rateText(ratePercent) });
      return taxZoneFromWire(await sessionRequest<TaxZoneRecord>(PRESET_PATHS.taxZones, this.session, { method: 'PUT', body }));
    } catch (failure) {
      const rejected = readApiFailure(failure).status === 422;
      throw new TaxZoneError(invoiceText(rejected ? 'form.tax.errors.rejected' : 'form.tax.errors.saveFailed'));
    }
  }
}
