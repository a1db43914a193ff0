import type { CatalogSource } from './CatalogSource';
import type { SiteCatalogService } from './SiteCatalogService';
import type { SiteCollectionService } from './SiteCollectionService';
import type { SiteService } from './SiteService';

/** Every service the e-commerce app reads, all REST or all demo. */
export interface CommerceServices {
  siteService: SiteService;
  catalogSource: CatalogSource;
  siteCatalogService: SiteCatalogService;
  siteCollectionService: SiteCollectionService;
}
