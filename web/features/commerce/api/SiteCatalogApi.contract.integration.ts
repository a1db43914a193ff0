// The site catalogue contract over REST, against the running stand-in.
import { resetStandIn } from '../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../core/session/testing/signInToStandIn';
import { createSiteCatalogApi } from './SiteCatalogApi';
import { siteCatalogContract } from './testing/siteCatalogContract';

const HARBOR = '5eed0000-0000-4000-8000-00000000a001';
const LIVE_SITE = '5eed0000-0000-4000-8000-0000000c5001';

siteCatalogContract('SiteCatalogApi', async () => {
  await resetStandIn();
  await signInToStandIn('olivia.owner', HARBOR);
  return { catalog: createSiteCatalogApi(), siteId: LIVE_SITE };
});
