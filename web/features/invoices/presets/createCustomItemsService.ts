import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import { remoteOrLocal } from '../../../core/session/remoteOrLocal';
import type { Store } from '../../../core/session/Store';
import { CustomItemsApi } from './CustomItemsApi';
import type { CustomItemsService } from './CustomItemsService';
import { LocalCustomItems } from './LocalCustomItems';

export function createCustomItemsService(store: Store, session: InventoryHostApi | null | undefined): CustomItemsService {
  return remoteOrLocal<CustomItemsService>(session, (api) => new CustomItemsApi(api), () => new LocalCustomItems(store.id));
}
