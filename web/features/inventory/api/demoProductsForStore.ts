import type { Store } from '../../../core/session/Store';
import type { Product } from '../model/Product';
import { SAMPLE_PRODUCTS } from '../../../core/demo/sampleProducts';

/** The sample catalogue at a store's scale: quantities by its inventory factor, bins prefixed with its letter. Statuses as in the rows. */
export function demoProductsForStore(store: Store): Product[] {
  const prefix = store.shortName.charAt(0);
  return SAMPLE_PRODUCTS.map((row) => ({
    ...row,
    // Halves round up.
    quantity: Math.round(row.quantity * store.inventoryFactor),
    location: `${prefix}-${row.location}`,
    taxable: true,
  }));
}
