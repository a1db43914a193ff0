import type { SiteCatalogBulkInput, SiteCatalogSummary, SiteProduct, SiteProductPage, SiteProductPatch, SiteProductQuery } from '../model/catalog';
import type { CommerceServiceMode } from './SiteService';

/** Every workspace product as one site sells it, and the site's settings of each. Fails with `SiteServiceError`. */
export interface SiteCatalogService {
  mode: CommerceServiceMode;
  list(siteId: string, query: SiteProductQuery): Promise<SiteProductPage>;
  summary(siteId: string): Promise<SiteCatalogSummary>;
  update(siteId: string, productId: string, patch: SiteProductPatch): Promise<SiteProduct>;
  reset(siteId: string, productId: string): Promise<void>;
  bulk(siteId: string, input: SiteCatalogBulkInput): Promise<SiteCatalogSummary>;
}
