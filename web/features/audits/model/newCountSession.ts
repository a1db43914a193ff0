import type { Product } from '../../inventory/index';
import type { CountSession } from './CountSession';

/** The store id of every local count: there is one list for the whole workspace. */
export const LOCAL_AUDITS_STORE_ID = 'workspace';

export interface NewCount {
  id: string;
  scope: string;
  performedBy: string;
  now: Date;
}

/** A local count with one uncounted line per product, expecting the product's quantity. */
export function newCountSession(products: readonly Pick<Product, 'sku' | 'name' | 'category' | 'quantity'>[], count: NewCount): CountSession {
  return {
    id: count.id,
    storeId: LOCAL_AUDITS_STORE_ID,
    scope: count.scope,
    status: 'In progress',
    startedAt: count.now.toISOString(),
    completedAt: null,
    performedBy: count.performedBy,
    lines: products.map((product) => ({
      sku: product.sku,
      product: product.name,
      location: product.category,
      expectedQuantity: product.quantity,
      countedQuantity: null,
    })),
  };
}
