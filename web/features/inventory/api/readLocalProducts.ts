import { WorkspaceStore } from '../../../core/demo/WorkspaceStore';
import type { Store } from '../../../core/session/Store';
import type { Product } from '../model/Product';
import { seedProductsForStore } from './seedProductsForStore';
import { localProductRecords } from './localProductRecords';

/** The store's demo products as the local products service keeps them, the demo catalogue while it has none. */
export function readLocalProducts(store: Store, storage?: Storage): Product[] {
  return localProductRecords(new WorkspaceStore(store.id, storage), store.id, () => seedProductsForStore(store)).all();
}
