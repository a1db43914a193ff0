// The collections contract over REST, against the running stand-in.
import { resetStandIn } from '../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../core/session/testing/signInToStandIn';
import { createSiteCatalogApi } from './SiteCatalogApi';
import { createSiteCollectionsApi } from './SiteCollectionsApi';
import { createSitesApi } from './SitesApi';
import { collectionsContract } from './testing/collectionsContract';

const HARBOR = '5eed0000-0000-4000-8000-00000000a001';
const LIVE_SITE = '5eed0000-0000-4000-8000-0000000c5001';
const IMPACT_DRIVER = '5eed0000-0000-4000-8000-00000000d001';

collectionsContract('SiteCollectionsApi', async () => {
  await resetStandIn();
  await signInToStandIn('olivia.owner', HARBOR);
  // The whole catalogue on the site, so two picked products are both published.
  await createSitesApi().update(LIVE_SITE, { catalogConfig: {} });
  const page = await createSiteCatalogApi().list(LIVE_SITE, { published: true, pageSize: 2 });
  const other = page.items.map((item) => item.id).find((id) => id !== IMPACT_DRIVER)!;
  return { collections: createSiteCollectionsApi(), siteId: LIVE_SITE, productIds: [IMPACT_DRIVER, other] };
});
