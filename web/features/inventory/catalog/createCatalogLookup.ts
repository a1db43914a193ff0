import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import type { CatalogLookup } from './CatalogLookup';
import { CatalogLookupApi } from './CatalogLookupApi';
import { demoCatalogLookup } from './demoCatalogLookup';

export function createCatalogLookup(session: InventoryHostApi | null | undefined): CatalogLookup {
  return session ? new CatalogLookupApi(session) : demoCatalogLookup;
}
