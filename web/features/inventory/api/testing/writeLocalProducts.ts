import { WorkspaceStore } from '../../../../core/demo/WorkspaceStore';
import type { Store } from '../../../../core/session/Store';
import type { Product } from '../../model/Product';
import { productsSlot } from '../productsSlot';

/** A store's demo products, as a test arranges them. */
export function writeLocalProducts(store: Store, products: Product[], storage?: Storage): void {
  productsSlot(new WorkspaceStore(store.id, storage), store.id).write(products);
}
