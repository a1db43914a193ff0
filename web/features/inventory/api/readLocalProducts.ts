import type { Store } from '../../../core/session/Store';
import { isProductRecord } from '../model/isProductRecord';
import type { Product } from '../model/Product';
import { demoProductsForStore } from './demoProductsForStore';
import { legacyProductsKey } from './legacyProductsKey';
import { WorkspaceStore } from '../../../core/demo/WorkspaceStore';

/**
 * What returns, transit and audits read in demo mode: the list the local products service last wrote
 * (its envelope, else the legacy list), the demo catalogue only while the store has none. Not normalised.
 */
export function readLocalProducts(store: Store, storage?: Storage): Product[] {
  const workspace = new WorkspaceStore(store.id, storage);
  const inventory = workspace.read().inventory;
  if (Array.isArray(inventory)) return inventory.filter(isProductRecord);
  const legacy = workspace.readLegacy(legacyProductsKey(store.id));
  if (Array.isArray(legacy)) return legacy.filter(isProductRecord);
  return demoProductsForStore(store);
}
