import type { CatalogMatch } from './CatalogMatch';

/** Finds a product's details by barcode: null when nothing is known, a `ProductLookupError` when it cannot say. */
export interface CatalogLookup {
  findByCode(code: string): Promise<CatalogMatch | null>;
}
