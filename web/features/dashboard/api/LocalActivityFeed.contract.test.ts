import { DEMO_STORES } from '../../../core/session/demoStores';
import { createActivityFeed } from './createActivityFeed';
import { feedContract } from './testing/feedContract';
import { storeListsOf } from './testing/snapshotOf';

feedContract('LocalActivityFeed', async () => {
  localStorage.clear();
  const store = DEMO_STORES[0]!;
  return { feed: createActivityFeed(store, null), lists: await storeListsOf(store, null) };
});
