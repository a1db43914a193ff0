import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import { remoteOrLocal } from '../../../core/session/remoteOrLocal';
import type { Store } from '../../../core/session/Store';
import { TransitApi } from '../../transit/index';
import type { ActivityFeed } from './ActivityFeed';
import { ActivityFeedApi } from './ActivityFeedApi';
import { LocalActivityFeed } from './LocalActivityFeed';

/** The dashboard's feed of the store: over the API with a session, the store's demo data without one. */
export function createActivityFeed(store: Store, session: InventoryHostApi | null | undefined): ActivityFeed {
  return remoteOrLocal<ActivityFeed>(
    session,
    (api) => new ActivityFeedApi(api, new TransitApi(api, store.apiLocationId)),
    () => new LocalActivityFeed(store),
  );
}
