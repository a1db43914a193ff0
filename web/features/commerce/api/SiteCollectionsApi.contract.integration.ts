// The collections contract over REST, against the running stand-in.
import { resetStandIn } from '../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../core/session/testing/signInToStandIn';
import { createSiteCollectionsApi } from './SiteCollectionsApi';
import { collectionsContract } from './testing/collectionsContract';

const HARBOR = '5eed0000-0000-4000-8000-00000000a001';
const LIVE_SITE = '5eed0000-0000-4000-8000-0000000c5001';
const IMPACT_DRIVER = '5eed0000-0000-4000-8000-00000000d001';

collectionsContract('SiteCollectionsApi', async () => {
  await resetStandIn();
  await signInToStandIn('olivia.owner', HARBOR);
  const { apiGet } = await import('../../../core/api/apiMethods');
  const page = (await apiGet(`/api/v1/sites/${LIVE_SITE}/products`, { published: 'true', limit: 2 })) as { items: Array<{ id: string }> };
  const other = page.items.map((item) => item.id).find((id) => id !== IMPACT_DRIVER)!;
  return { collections: createSiteCollectionsApi(), siteId: LIVE_SITE, productIds: [IMPACT_DRIVER, other] };
});
