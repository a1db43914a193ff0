import type { Store } from '../../../core/session/Store';
import type { Product } from '../model/Product';
import { legacyProductsKey } from './legacyProductsKey';
import { WorkspaceStore } from '../../../core/demo/WorkspaceStore';

export function writeLocalProducts(store: Store, products: Product[], storage?: Storage): void {
  const workspace = new WorkspaceStore(store.id, storage);
  workspace.writeLegacy(legacyProductsKey(store.id), products);
  workspace.update((data) => ({ ...data, inventory: products }));
}
