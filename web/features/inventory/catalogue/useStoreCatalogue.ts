import { useSharedList } from '../../../core/data/useSharedList';
import type { SectionData } from '../../../core/section/SectionData';
import { listStoreProducts } from '../api/listStoreProducts';
import type { Product } from '../model/Product';

/** The session's name for the store's whole catalogue. */
export const CATALOGUE_LIST = 'catalogue';

/** Every product of the current store, read once for the session and shared by every section and dialog. */
export function useStoreCatalogue(errorText: (failure: unknown) => string): SectionData<Product[]> {
  return useSharedList(CATALOGUE_LIST, listStoreProducts, errorText);
}
