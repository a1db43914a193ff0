import type { Store } from '../../../core/session/Store';
import type { Product } from '../model/Product';
import { stockStatusOf } from '../model/stockStatusOf';
import { demoProductsForStore } from './demoProductsForStore';

/** A demo store's first catalogue, its statuses worked out again from the scaled quantities. */
export function seedProductsForStore(store: Store): Product[] {
  return demoProductsForStore(store).map((product) => ({ ...product, status: stockStatusOf(product.quantity), rowVersion: 1 }));
}
