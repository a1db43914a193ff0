import { LayoutGrid, X } from 'lucide-react';
import { type PointerEvent, type ReactNode, useEffect, useRef } from 'react';
import { useStorefront } from '../app/StorefrontContext';
import { StorefrontLink } from '../app/StorefrontLink';
import { legalPageTitle, publishedLegalKeys } from '../model/legalPages';
import { CategoryLink } from './CategoryLink';
import { HeaderSearch } from './HeaderSearch';
import { NavEntry } from './NavEntry';
import { StorefrontBrand } from './StorefrontBrand';

export interface StorefrontDrawerProps {
  id: string;
  search: string;
  onSearchChange(value: string): void;
  onClose(): void;
}

function DrawerGroup({ title, children }: { title: string; children: ReactNode }) {
  return (
    <section className="sf-drawer-group">
      <h2>{title}</h2>
      <ul>{children}</ul>
    </section>
  );
}

/** The menu beside the storefront: search, the header entries, every category and the information pages. */
export function StorefrontDrawer({ id, search, onSearchChange, onClose }: StorefrontDrawerProps) {
  const { site, navigation, categories, pages } = useStorefront();
  const closeButton = useRef<HTMLButtonElement>(null);
  useEffect(() => closeButton.current?.focus(), []);

  const standardPages = pages.filter((page) => page.kind === 'standard');
  const legalKeys = publishedLegalKeys(site.legalPages);
  // Only a press that starts on the backdrop itself closes: not a drag out of the panel.
  const pressBackdrop = (event: PointerEvent<HTMLDivElement>) => {
    if (event.target === event.currentTarget) onClose();
  };

  return (
    <div className="sf-drawer-backdrop" onPointerDown={pressBackdrop}>
      <div className="sf-drawer" id={id} role="dialog" aria-modal="true" aria-label="Menu">
        <div className="sf-drawer-head">
          <span className="sf-drawer-brand">
            <StorefrontBrand />
          </span>
          <button type="button" ref={closeButton} className="sf-icon-button" aria-label="Close menu" onClick={onClose}>
            <X aria-hidden size={20} />
          </button>
        </div>
        <HeaderSearch value={search} onChange={onSearchChange} className="sf-drawer-search" />
        {navigation.header.length > 0 && (
          <DrawerGroup title="Menu">
            {navigation.header.map((item, index) => (
              <li key={index}>
                <NavEntry item={item} className="sf-drawer-link" />
              </li>
            ))}
          </DrawerGroup>
        )}
        <DrawerGroup title="Categories">
          {categories.map((category) => (
            <li key={category.id}>
              <CategoryLink category={category} className="sf-drawer-link">
                <LayoutGrid aria-hidden size={16} />
                <span className="sf-drawer-link-text">{category.name}</span>
                <span className="sf-drawer-count">{category.productCount}</span>
              </CategoryLink>
            </li>
          ))}
        </DrawerGroup>
        {standardPages.length + legalKeys.length > 0 && (
          <DrawerGroup title="Information">
            {standardPages.map((page) => (
              <li key={page.id}>
                <StorefrontLink to={{ name: 'page', slug: page.slug }} className="sf-drawer-link">
                  {page.title}
                </StorefrontLink>
              </li>
            ))}
            {legalKeys.map((key) => (
              <li key={key}>
                <StorefrontLink to={{ name: 'legal', key }} className="sf-drawer-link">
                  {legalPageTitle(key)}
                </StorefrontLink>
              </li>
            ))}
          </DrawerGroup>
        )}
      </div>
    </div>
  );
}
