// The feed contract over REST, against the running stand-in.
import { createInventoryHostApi } from '../../../core/session/createInventoryHostApi';
import { resetStandIn } from '../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../core/session/testing/signInToStandIn';
import { HARBOR, MAIN } from '../../../core/session/testing/standInStores';
import { createActivityFeed } from './createActivityFeed';
import { feedContract } from './testing/feedContract';
import { storeListsOf } from './testing/snapshotOf';

feedContract('ActivityFeedApi', async () => {
  await resetStandIn();
  await signInToStandIn('olivia.owner', HARBOR);
  const session = createInventoryHostApi(HARBOR);
  return { feed: createActivityFeed(MAIN, session), lists: await storeListsOf(MAIN, session) };
});
