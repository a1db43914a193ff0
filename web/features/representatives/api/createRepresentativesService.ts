import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import { remoteOrLocal } from '../../../core/session/remoteOrLocal';
import type { Store } from '../../../core/session/Store';
import { demoRepresentatives } from './demoRepresentatives';
import { LocalRepresentatives } from './LocalRepresentatives';
import { RepresentativesApi } from './RepresentativesApi';
import type { RepresentativesService } from './RepresentativesService';

/** The sales team: over the API with a session, the store's demo team without one. */
export function createRepresentativesService(store: Pick<Store, 'id'>, session: InventoryHostApi | null | undefined): RepresentativesService {
  return remoteOrLocal<RepresentativesService>(
    session,
    (api) => new RepresentativesApi(api),
    () => new LocalRepresentatives(store.id, (storeId) => demoRepresentatives(storeId)),
  );
}
