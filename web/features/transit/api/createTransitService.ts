import { DEMO_USER } from '../../../core/session/demoUser';
import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import { remoteOrLocal } from '../../../core/session/remoteOrLocal';
import type { Store } from '../../../core/session/Store';
import { LocalTransitService } from './LocalTransitService';
import { TransitApi } from './TransitApi';
import type { TransitService } from './TransitService';

/** The transit of the store: over the API with a session, the store's demo transit without one. */
export function createTransitService(store: Store, session: InventoryHostApi | null | undefined): TransitService {
  return remoteOrLocal<TransitService>(
    session,
    (api) => new TransitApi(api, store.apiLocationId),
    () => new LocalTransitService(store, DEMO_USER.name),
  );
}
