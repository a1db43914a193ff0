import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import { remoteOrLocal } from '../../../core/session/remoteOrLocal';
import type { Store } from '../../../core/session/Store';
import { LocalTaxZones } from './LocalTaxZones';
import { TaxZonesApi } from './TaxZonesApi';
import type { TaxZonesService } from './TaxZonesService';

export function createTaxZonesService(store: Store, session: InventoryHostApi | null | undefined): TaxZonesService {
  return remoteOrLocal<TaxZonesService>(session, (api) => new TaxZonesApi(api), () => new LocalTaxZones(store.id));
}
