import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import type { Store } from '../../../core/session/Store';
import type { Product } from '../model/Product';
import { createProductService } from './createProductService';
import { readLocalProducts } from './readLocalProducts';

/** Every product of the store, for the sections that only read them. */
export async function listStoreProducts(store: Store, session: InventoryHostApi | null | undefined): Promise<Product[]> {
  return session ? createProductService(store, session).list() : readLocalProducts(store);
}
