import { useEffect, useState } from 'react';
import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import type { Store } from '../../../core/session/Store';
import { listStoreProducts } from '../../inventory/index';

/** The distinct categories of the store's products, in plain text order. */
export function useStoreCategories(store: Store, session: InventoryHostApi | null) {
  const [state, setState] = useState<{ categories: string[]; failed: boolean }>({ categories: [], failed: false });
  useEffect(() => {
    let current = true;
    listStoreProducts(store, session).then(
      (products) => current && setState({ categories: [...new Set(products.map((p) => p.category).filter(Boolean))].sort(), failed: false }),
      () => current && setState({ categories: [], failed: true }),
    );
    return () => void (current = false);
  }, [store, session]);
  return state;
}
