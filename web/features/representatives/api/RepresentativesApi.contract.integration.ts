// The representatives contract over REST, against the running stand-in.
import { createInventoryHostApi } from '../../../core/session/createInventoryHostApi';
import { resetStandIn } from '../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../core/session/testing/signInToStandIn';
import { HARBOR } from '../../../core/session/testing/standInStores';
import { RepresentativesApi } from './RepresentativesApi';
import { representativesContract } from './testing/representativesContract';

representativesContract('RepresentativesApi', async () => {
  await resetStandIn();
  await signInToStandIn('olivia.owner', HARBOR);
  return new RepresentativesApi(createInventoryHostApi(HARBOR));
});
