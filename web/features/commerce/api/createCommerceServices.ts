import type { CommerceServices } from './CommerceServices';
import { createCatalogSourceApi } from './CatalogSourceApi';
import { createLocalCatalogSource } from './LocalCatalogSource';
import { createLocalSiteCatalog } from './LocalSiteCatalog';
import { createLocalSiteCollections } from './LocalSiteCollections';
import { createLocalSites } from './LocalSites';
import { createSiteCatalogApi } from './SiteCatalogApi';
import { createSiteCollectionsApi } from './SiteCollectionsApi';
import { createSitesApi } from './SitesApi';
import type { CommerceServiceMode } from './SiteService';

/**
 * The app's services: the REST ones for a signed-in user, else the demo ones on the web view's storage,
 * whose catalogue and collections find a site where the demo sites keep it, as the service finds its own.
 */
export function createCommerceServices(mode: CommerceServiceMode): CommerceServices {
  if (mode === 'api')
    return {
      siteService: createSitesApi(),
      catalogSource: createCatalogSourceApi(),
      siteCatalogService: createSiteCatalogApi(),
      siteCollectionService: createSiteCollectionsApi(),
    };
  const sites = createLocalSites();
  return {
    siteService: sites,
    catalogSource: createLocalCatalogSource(),
    siteCatalogService: createLocalSiteCatalog(sites.find),
    siteCollectionService: createLocalSiteCollections(sites.find),
  };
}
