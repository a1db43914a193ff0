import { useMemo } from 'react';
import { translate } from '../../../core/i18n/translate';
import { useStoreCatalogue } from '../../inventory/index';

const NO_CATEGORIES: string[] = [];
const errorText = () => translate('audit', 'start.categoriesFailed');

/** The distinct categories of the current store's products, from the session's catalogue, in plain text order. */
export function useStoreCategories() {
  const { status, data: products } = useStoreCatalogue(errorText);
  const categories = useMemo(() => [...new Set(products.map((p) => p.category).filter(Boolean))].sort(), [products]);
  const failed = status === 'error';
  return { categories: failed ? NO_CATEGORIES : categories, failed };
}
