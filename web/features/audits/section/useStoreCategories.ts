import { useCallback } from 'react';
import { translate } from '../../../core/i18n/translate';
import { useSectionData } from '../../../core/section/useSectionData';
import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import type { Store } from '../../../core/session/Store';
import { listStoreProducts } from '../../inventory/index';

const NO_CATEGORIES: string[] = [];
const errorText = () => translate('audit', 'start.categoriesFailed');

/** The distinct categories of the store's products, in plain text order. */
export function useStoreCategories(store: Store, session: InventoryHostApi | null) {
  const load = useCallback(async () => {
    const products = await listStoreProducts(store, session);
    return [...new Set(products.map((p) => p.category).filter(Boolean))].sort();
  }, [store, session]);
  const { status, data } = useSectionData({ load, empty: NO_CATEGORIES, errorText });
  const failed = status === 'error';
  return { categories: failed ? NO_CATEGORIES : data, failed };
}
