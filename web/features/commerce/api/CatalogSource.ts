import type { CatalogCategory, CatalogProduct } from '../model/catalog';
import type { CommerceServiceMode } from './SiteService';

/** The workspace's categories and active products, for configuring sites. Failures are the REST client's own. */
export interface CatalogSource {
  mode: CommerceServiceMode;
  /** Sorted by name. */
  categories(): Promise<CatalogCategory[]>;
  /** Active products sorted by title. */
  products(): Promise<CatalogProduct[]>;
}
