import { numberOrZero } from '../../../core/money/numberOrZero';
import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import type { CustomItem } from './CustomItem';
import { CustomItemError } from './CustomItemError';
import type { CustomItemsService } from './CustomItemsService';
import { PRESET_PATHS } from './presetPaths';
import { PresetsApi } from './PresetsApi';
import { priceText } from './wireDecimals';

interface CustomItemRecord {
  id: string;
  name: string;
  unit_price: string | number;
}

/** The workspace's saved custom items at the service. */
export class CustomItemsApi extends PresetsApi<CustomItem, CustomItemRecord> implements CustomItemsService {
  constructor(session: InventoryHostApi) {
    super(session, {
      path: PRESET_PATHS.customItems,
      fromWire: (record) => ({ id: record.id, name: record.name, unitPrice: numberOrZero(record.unit_price) }),
      toWire: (name, unitPrice) => ({ name, unit_price: priceText(unitPrice) }),
      error: (code, text) => new CustomItemError(code, text),
      texts: { loadFailed: 'form.items.errors.loadFailed', rejected: 'form.items.errors.rejected', saveFailed: 'form.items.errors.saveFailed' },
    });
  }
}
