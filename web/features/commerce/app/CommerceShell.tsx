import { ArrowLeft, Menu, Moon, Sun, X } from 'lucide-react';
import { useState, type ReactNode } from 'react';
import type { Theme } from '../../../core/preferences/theme';
import { ProductLogo } from '../../../core/ui/ProductLogo';
import { COMMERCE_NAV_GROUPS, type CommerceMode, type CommerceSection } from './commerceNav';
import { CommerceNotifications } from './CommerceNotifications';
import { DEMO_SESSION, type CommerceSession } from './CommerceSession';
import { CommerceSiteSelector } from './CommerceSiteSelector';
import { CommerceUserMenu } from './CommerceUserMenu';
import { siteLine } from './siteLine';
import { useSites } from './SitesContext';

interface CommerceShellProps {
  section: CommerceSection;
  onNavigate: (section: CommerceSection) => void;
  mode: CommerceMode;
  setMode: (mode: CommerceMode) => void;
  theme: Theme;
  setTheme: (theme: Theme) => void;
  onExit?: () => void;
  session?: CommerceSession;
  children: ReactNode;
}

export function CommerceShell({ section, onNavigate, mode, setMode, theme, setTheme, onExit, session = DEMO_SESSION, children }: CommerceShellProps) {
  const { sites, currentSite } = useSites();
  const [navOpen, setNavOpen] = useState(false);
  const activeSites = sites.filter((site) => site.status !== 'archived').length;
  const navigate = (next: CommerceSection) => {
    onNavigate(next);
    setNavOpen(false);
  };
  return (
    <div className={navOpen ? 'commerce-layout nav-open' : 'commerce-layout'}>
      <aside className="commerce-sidebar" aria-label="E-commerce navigation">
        <div className="sidebar-brand">
          <ProductLogo onDark={theme === 'dark'} className="sidebar-logo" />
          <span className="sidebar-brand-line">QMH E-Commerce</span>
          <button type="button" className="icon-button sidebar-close" aria-label="Close navigation" onClick={() => setNavOpen(false)}>
            <X size={18} aria-hidden="true" />
          </button>
        </div>
        <nav>
          {COMMERCE_NAV_GROUPS.map((group) => (
            <div key={group.title} className="nav-group">
              <p className="nav-group-title">{group.title}</p>
              {group.items.map(({ label, section: target, icon: Icon, badge }) => {
                const count = badge === 'sites' ? activeSites : badge;
                const active = mode === 'admin' && target === section;
                return (
                  <button key={target} type="button" className={active ? 'nav-button active' : 'nav-button'} aria-current={active ? 'page' : undefined} onClick={() => navigate(target)}>
                    <Icon size={17} aria-hidden="true" />
                    <span>{label}</span>
                    {count ? <span className="nav-badge">{count}</span> : null}
                  </button>
                );
              })}
            </div>
          ))}
        </nav>
        <div className="sidebar-foot">
          {onExit ? (
            <button type="button" className="sidebar-exit" onClick={onExit}>
              <ArrowLeft size={16} aria-hidden="true" /> Back to Workspace
            </button>
          ) : null}
          <div className="active-site-card">
            <small>Active site</small>
            <strong>{currentSite?.name ?? 'No site yet'}</strong>
            <small>{currentSite ? siteLine(currentSite) : 'Create one under Storefronts'}</small>
          </div>
        </div>
      </aside>
      <div className="commerce-main">
        <header className="commerce-topbar">
          <button type="button" className="icon-button nav-open-button" aria-label="Open navigation" onClick={() => setNavOpen(true)}>
            <Menu size={18} aria-hidden="true" />
          </button>
          <CommerceSiteSelector
            onManageSites={() => {
              setNavOpen(false);
              onNavigate('sites');
            }}
          />
          <div className="view-switch" role="group" aria-label="View">
            <button type="button" className={mode === 'admin' ? 'active' : undefined} onClick={() => setMode('admin')}>
              Admin Dashboard
            </button>
            <button type="button" className={mode === 'storefront' ? 'active' : undefined} onClick={() => setMode('storefront')}>
              Live Storefront
            </button>
          </div>
          <span className="topbar-gap" />
          <CommerceNotifications />
          <button type="button" className="icon-button" aria-label={theme === 'light' ? 'Use dark mode' : 'Use light mode'} onClick={() => setTheme(theme === 'light' ? 'dark' : 'light')}>
            {theme === 'light' ? <Moon size={18} aria-hidden="true" /> : <Sun size={18} aria-hidden="true" />}
          </button>
          <CommerceUserMenu session={session} onExit={onExit} />
        </header>
        <main className="commerce-page">{children}</main>
      </div>
    </div>
  );
}
