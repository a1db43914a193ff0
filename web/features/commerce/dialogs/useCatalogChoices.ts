import { useEffect, useState } from 'react';
import { useSites } from '../app/SitesContext';
import type { CatalogCategory, CatalogProduct } from '../model/catalog';

export interface CatalogChoices {
  loading: boolean;
  error: string | null;
  categories: CatalogCategory[];
  products: CatalogProduct[];
}

/** The workspace's categories and products, loaded together once; an answer after closing is dropped. */
export function useCatalogChoices(): CatalogChoices {
  const { catalogSource } = useSites();
  const [state, setState] = useState<CatalogChoices>({ loading: true, error: null, categories: [], products: [] });
  useEffect(() => {
    let open = true;
    Promise.all([catalogSource.categories(), catalogSource.products()]).then(
      ([categories, products]) => open && setState({ loading: false, error: null, categories, products }),
      (failure: unknown) =>
        open && setState({ loading: false, error: (failure instanceof Error && failure.message) || "Couldn't load the catalog.", categories: [], products: [] }),
    );
    return () => {
      open = false;
    };
  }, [catalogSource]);
  return state;
}
