import { ArrowLeft, Menu, Store as StoreIcon, X } from 'lucide-react';
import { useCallback, useEffect, useRef, useState, type ReactNode } from 'react';
import { useT } from '../../core/i18n/useT';
import { DEMO_USER } from '../../core/session/demoUser';
import type { SuiteAccount } from '../../core/session/SuiteAccount';
import { useStore } from '../../core/session/useStore';
import { LanguageToggle } from '../../core/suite/LanguageToggle';
import { LOGO_URL } from '../../core/suite/logoUrl';
import { ProductLogo } from '../../core/ui/ProductLogo';
import type { OnNavigate } from '../../core/suite/SectionIntent';
import type { SuiteSection } from '../../core/suite/SuiteSection';
import { useOutsideDismiss } from '../../core/suite/useOutsideDismiss';
import { UserMenu } from '../../core/suite/UserMenu';
import { AssistantPanel } from '../../features/assistant';
import { INVENTORY_NAV_GROUPS } from './inventoryNavGroups';
import { NotificationsMenu } from './NotificationsMenu';
import { ShellThemeButton } from './ShellThemeButton';
import { StoreSwitcher } from './StoreSwitcher';
import { useStoreName } from './useStoreName';

interface InventoryShellProps {
  activeSection: SuiteSection;
  onNavigate: OnNavigate;
  onExit?: () => void;
  session?: SuiteAccount;
  children: ReactNode;
}

/** The frame of every section: sidebar (a drawer on narrow screens), top bar with the store and the account. */
export function InventoryShell({ activeSection, onNavigate, onExit, session = DEMO_USER, children }: InventoryShellProps) {
  const { t } = useT('shell');
  const { currentStore } = useStore();
  const storeName = useStoreName();
  const [sidebarOpen, setSidebarOpen] = useState(false);
  const sidebar = useRef<HTMLElement>(null);
  const closeButton = useRef<HTMLButtonElement>(null);
  const menuButton = useRef<HTMLButtonElement>(null);
  const wasOpen = useRef(false);
  const closeSidebar = useCallback(() => setSidebarOpen(false), []);
  useOutsideDismiss(sidebar, sidebarOpen, closeSidebar);

  useEffect(() => {
    if (sidebarOpen) {
      wasOpen.current = true;
      closeButton.current?.focus();
    } else if (wasOpen.current) {
      wasOpen.current = false;
      menuButton.current?.focus();
    }
  }, [sidebarOpen]);

  return (
    <div className="app-shell">
      {sidebarOpen && <div className="sidebar-backdrop" aria-hidden="true" onClick={closeSidebar} />}
      <aside ref={sidebar} className={`sidebar${sidebarOpen ? ' sidebar--open' : ''}`}>
        <div className="brand">
          <ProductLogo onDark className="brand-logo" src={LOGO_URL} />
          <button ref={closeButton} type="button" className="icon-button sidebar-close" aria-label={t('nav.close')} onClick={closeSidebar}>
            <X size={18} aria-hidden="true" />
          </button>
        </div>
        <nav className="navigation" aria-label={t('nav.main')}>
          {INVENTORY_NAV_GROUPS.map((group) => (
            <div key={group.id} className="nav-group">
              <div className="nav-label">{t(`nav.groups.${group.id}`)}</div>
              {group.items.map(({ section, icon: Icon }) => {
                const active = section === activeSection;
                return (
                  <button
                    key={section}
                    type="button"
                    className={`nav-item${active ? ' nav-item--active' : ''}`}
                    aria-current={active ? 'page' : undefined}
                    onClick={() => {
                      onNavigate(section);
                      closeSidebar();
                    }}
                  >
                    <Icon size={17} aria-hidden="true" />
                    <span>{t(`nav.items.${section}`)}</span>
                  </button>
                );
              })}
            </div>
          ))}
          {onExit && (
            <button type="button" className="nav-item" onClick={onExit}>
              <ArrowLeft size={17} aria-hidden="true" />
              <span>{t('nav.backToWorkspace')}</span>
            </button>
          )}
        </nav>
        <div className="store-link">
          <StoreIcon size={17} aria-hidden="true" />
          <span>
            <strong>{storeName(currentStore)}</strong>
            {currentStore.location && <small>{currentStore.location}</small>}
          </span>
        </div>
      </aside>
      <main className="main-content">
        <header className="topbar">
          <button
            ref={menuButton}
            type="button"
            className="icon-button menu-button"
            aria-label={t('nav.open')}
            aria-expanded={sidebarOpen}
            onClick={() => setSidebarOpen(true)}
          >
            <Menu size={19} aria-hidden="true" />
          </button>
          <StoreSwitcher />
          <div className="topbar-spacer" />
          <div className="topbar-tools">
            <NotificationsMenu />
            <LanguageToggle />
            <ShellThemeButton session={session} />
            <UserMenu session={session} onExit={onExit} />
          </div>
        </header>
        {children}
      </main>
      <AssistantPanel onNavigate={onNavigate} storeName={storeName(currentStore)} />
    </div>
  );
}
