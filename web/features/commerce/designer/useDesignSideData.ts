import { useEffect, useState } from 'react';
import type { CatalogSource } from '../api/CatalogSource';
import type { SiteCollectionService } from '../api/SiteCollectionService';
import type { CatalogCategory } from '../model/catalog';
import type { DesignCollection } from './model/editableDesign';

/** Reads `load` whenever its inputs change; an answer for older inputs, or after the page closed, is dropped. A failure reads as nothing. */
function useDroppingRead<T>(load: (() => Promise<T[]>) | null, inputs: readonly unknown[]): T[] {
  const [items, setItems] = useState<T[]>([]);
  useEffect(() => {
    let current = true;
    if (!load) {
      setItems([]);
      return;
    }
    load().then(
      (loaded) => current && setItems(loaded),
      () => current && setItems([]),
    );
    return () => {
      current = false;
    };
    // The inputs are what `load` closes over.
  }, inputs);
  return items;
}

/** The workspace's categories and the site's collections, for the pickers of the pages and menus tabs. */
export function useDesignSideData(catalogSource: CatalogSource, siteCollections: SiteCollectionService, siteId: string | undefined) {
  const categories = useDroppingRead<CatalogCategory>(() => catalogSource.categories(), [catalogSource]);
  const collections = useDroppingRead<DesignCollection>(
    siteId
      ? async () => (await siteCollections.list(siteId)).map(({ slug, title, productCount }) => ({ slug, title, productCount }))
      : null,
    [siteCollections, siteId],
  );
  return { categories, collections };
}
