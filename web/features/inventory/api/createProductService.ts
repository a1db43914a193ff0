import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import { remoteOrLocal } from '../../../core/session/remoteOrLocal';
import type { Store } from '../../../core/session/Store';
import { LocalProducts } from './LocalProducts';
import { ProductsApi } from './ProductsApi';
import type { ProductsService } from './ProductsService';
import { seedProductsForStore } from './seedProductsForStore';

/** The products of the store: over the API with a session, the store's demo products without one. */
export function createProductService(store: Store, session: InventoryHostApi | null | undefined): ProductsService {
  return remoteOrLocal<ProductsService>(
    session,
    (api) => new ProductsApi(api, store.apiLocationId),
    () => new LocalProducts(store.id, seedProductsForStore(store)),
  );
}
