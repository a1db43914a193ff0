import { numberOrZero } from '../../../core/money/numberOrZero';
import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import { PRESET_PATHS } from './presetPaths';
import { PresetsApi } from './PresetsApi';
import type { TaxZone } from './TaxZone';
import { TaxZoneError } from './TaxZoneError';
import type { TaxZonesService } from './TaxZonesService';
import { rateText } from './wireDecimals';

interface TaxZoneRecord {
  id: string;
  name: string;
  rate_percent: string | number;
}

/** The workspace's saved tax zones at the service. */
export class TaxZonesApi extends PresetsApi<TaxZone, TaxZoneRecord> implements TaxZonesService {
  constructor(session: InventoryHostApi) {
    super(session, {
      path: PRESET_PATHS.taxZones,
      fromWire: (record) => ({ id: record.id, name: record.name, rate: numberOrZero(record.rate_percent) }),
      toWire: (name, ratePercent) => ({ name, rate_percent: rateText(ratePercent) }),
      error: (code, text) => new TaxZoneError(code, text),
      texts: { loadFailed: 'form.tax.errors.loadFailed', rejected: 'form.tax.errors.rejected', saveFailed: 'form.tax.errors.saveFailed' },
    });
  }
}
