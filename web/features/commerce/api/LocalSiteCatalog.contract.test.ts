import { DEMO_SITES } from '../demo/demoSites';
import { createLocalSiteCatalog } from './LocalSiteCatalog';
import { siteCatalogContract } from './testing/siteCatalogContract';

const live = DEMO_SITES[0]!;

siteCatalogContract('LocalSiteCatalog', async () => {
  window.localStorage.clear();
  return { catalog: createLocalSiteCatalog((id) => (id === live.id ? live : undefined), { delay: async () => undefined }), siteId: live.id };
});
