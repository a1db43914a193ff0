import { DEMO_SITES } from '../demo/demoSites';
import { createLocalSiteCollections } from './LocalSiteCollections';
import { collectionsContract } from './testing/collectionsContract';

const live = DEMO_SITES[0]!;

collectionsContract('LocalSiteCollections', async () => {
  window.localStorage.clear();
  return {
    collections: createLocalSiteCollections((id) => (id === live.id ? live : undefined), { delay: async () => undefined }),
    siteId: live.id,
    productIds: ['QMH-1042', 'QMH-0884'],
  };
});
