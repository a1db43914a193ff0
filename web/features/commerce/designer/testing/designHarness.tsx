import { useState } from 'react';
import type { CatalogCategory } from '../../model/catalog';
import type { StorefrontNavigation } from '../../storefront/model/navigation';
import type { StorefrontContentPage } from '../../storefront/model/pages';
import type { DesignCollection } from '../model/editableDesign';
import { validateSiteDesign } from '../model/validateSiteDesign';
import { toEditableDesign } from '../model/toEditableDesign';
import { MenusTab } from '../menus/MenusTab';
import { PagesTab } from '../pages/PagesTab';
import { designSiteFixture } from './designSiteFixture';

export const harnessCategories: CatalogCategory[] = [
  { id: 'cat-drills', name: 'Drills', imageUrl: null, productCount: 12 },
  { id: 'cat-saws', name: 'Saws', imageUrl: null, productCount: 4 },
];

export const harnessCollections: DesignCollection[] = [{ slug: 'spring-sale', title: 'Spring sale', productCount: 9 }];

/** The Pages tab over a working copy held in state, as the design page holds it; `seen` receives every new page list. */
export function PagesHarness({ initial, seen }: { initial?: StorefrontContentPage[]; seen?: (pages: StorefrontContentPage[]) => void }) {
  const [design, setDesign] = useState(() => {
    const base = toEditableDesign(designSiteFixture());
    return initial ? { ...base, pages: initial } : base;
  });
  const [selected, setSelected] = useState<string | null>(null);
  return (
    <PagesTab
      pages={design.pages}
      selectedPageId={selected}
      onSelectPage={setSelected}
      onChange={(pages) => {
        seen?.(pages);
        setDesign((current) => ({ ...current, pages }));
      }}
      categories={harnessCategories}
      collections={harnessCollections}
      issues={validateSiteDesign(design)}
    />
  );
}

export function MenusHarness({ initial, pages, seen }: { initial: StorefrontNavigation; pages: StorefrontContentPage[]; seen: (navigation: StorefrontNavigation) => void }) {
  const [navigation, setNavigation] = useState(initial);
  return (
    <MenusTab
      navigation={navigation}
      pages={pages}
      categories={harnessCategories}
      collections={harnessCollections}
      onChange={(next) => {
        seen(next);
        setNavigation(next);
      }}
    />
  );
}
