import { Menu } from 'lucide-react';
import { useEffect, useId, useState } from 'react';
import { useStorefront } from '../app/StorefrontContext';
import { StorefrontLink } from '../app/StorefrontLink';
import { CartButton } from './CartButton';
import { HeaderSearch } from './HeaderSearch';
import { MainNavigation } from './MainNavigation';
import { StorefrontBrand } from './StorefrontBrand';
import { StorefrontDrawer } from './StorefrontDrawer';
import '../../../../styles/commerce/storefrontChrome.css';

/** Promotion bar, menu button, brand, search and cart, the main navigation, and the menu drawer. */
export function StorefrontHeader() {
  const { site, theme, router, cart } = useStorefront();
  const [search, setSearch] = useState(() => (router.route.name === 'search' ? router.route.q : ''));
  const [menuOpen, setMenuOpen] = useState(false);
  const drawerId = useId();

  const routeKey = JSON.stringify(router.route);
  useEffect(() => setMenuOpen(false), [routeKey]);

  return (
    <header className="sf-header">
      {theme.header === 'campaign' && <div className="sf-promo-bar">Limited-time offers while stock lasts</div>}
      <div className="sf-container sf-header-bar">
        <button
          type="button"
          className="sf-icon-button sf-menu-button"
          aria-label="Open menu"
          aria-expanded={menuOpen}
          aria-controls={menuOpen ? drawerId : undefined}
          onClick={() => setMenuOpen(true)}
        >
          <Menu aria-hidden size={22} />
        </button>
        <StorefrontLink to={{ name: 'home' }} className="sf-brand" aria-label={`${site.name} home`}>
          <StorefrontBrand />
        </StorefrontLink>
        <HeaderSearch value={search} onChange={setSearch} className="sf-header-search" />
        <CartButton count={cart?.itemCount ?? 0} />
      </div>
      <MainNavigation />
      {menuOpen && <StorefrontDrawer id={drawerId} search={search} onSearchChange={setSearch} onClose={() => setMenuOpen(false)} />}
    </header>
  );
}
