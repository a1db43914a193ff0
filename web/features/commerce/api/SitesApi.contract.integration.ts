// The sites contract over REST, against the running stand-in.
import { resetStandIn } from '../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../core/session/testing/signInToStandIn';
import { createSitesApi } from './SitesApi';
import { sitesContract } from './testing/sitesContract';

const HARBOR = '5eed0000-0000-4000-8000-00000000a001';

sitesContract('SitesApi', async () => {
  await resetStandIn();
  await signInToStandIn('olivia.owner', HARBOR);
  return createSitesApi();
});
