import { numberOrZero } from '../../../core/money/numberOrZero';
import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import { jsonBody } from '../../../core/session/jsonBody';
import { readApiFailure } from '../../../core/session/readApiFailure';
import { sessionRequest } from '../../../core/session/sessionRequest';
import { invoiceText } from '../rules/invoiceText';
import type { CustomItem } from './CustomItem';
import { CustomItemError } from './CustomItemError';
import type { CustomItemsService } from './CustomItemsService';
import { PRESET_PATHS } from './presetPaths';
import { priceText } from './wireDecimals';

interface CustomItemRecord {
  id: string;
  name: string;
  unit_price: string | number;
}

const customItemFromWire = (record: CustomItemRecord): CustomItem => ({ id: record.id, name: record.name, unitPrice: numberOrZero(record.unit_price) });

/** Workspace-wide items: the requests carry no location. */
export class CustomItemsApi implements CustomItemsService {
  constructor(private readonly session: InventoryHostApi) {}

  async list(): Promise<CustomItem[]> {
    const records = await sessionRequest<CustomItemRecord[]>(PRESET_PATHS.customItems, this.session);
    return records.map(customItemFromWire);
  }

  async save(name: string, unitPrice: number): Promise<CustomItem> {
    try {
      const body = jsonBody({ name: name.trim(), unit_price: priceText(unitPrice) });
      return customItemFromWire(await sessionRequest<CustomItemRecord>(PRESET_PATHS.customItems, this.session, { method: 'PUT', body }));
    } catch (failure) {
      const rejected = readApiFailure(failure).status === 422;
      throw new CustomItemError(invoiceText(rejected ? 'form.items.errors.rejected' : 'form.items.errors.saveFailed'));
    }
  }
}
