// The statistics contract over REST, against the running stand-in.
import { createInventoryHostApi } from '../../../core/session/createInventoryHostApi';
import { resetStandIn } from '../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../core/session/testing/signInToStandIn';
import { HARBOR, MAIN } from '../../../core/session/testing/standInStores';
import { createStatisticsService } from './createStatisticsService';
import { statisticsContract } from './testing/statisticsContract';

statisticsContract('StatisticsApi', async () => {
  await resetStandIn();
  await signInToStandIn('olivia.owner', HARBOR);
  return createStatisticsService(MAIN, createInventoryHostApi(HARBOR));
});
