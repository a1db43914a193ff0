import { Building2, ArrowLeft, Menu, X } from 'lucide-react';
import { useState, type ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { Link } from 'react-router-dom';
import { roleIdOfLabel } from '../../../core/account/roleIdOfLabel';
import { useAccountSummary } from '../../../core/account/useAccountSummary';
import { useActiveWorkspace } from '../../../core/account/useActiveWorkspace';
import { useAuth } from '../../../core/auth/useAuth';
import { LanguageButton } from '../../../core/preferences/LanguageButton';
import { useRole } from '../../../core/roles/useRole';
import { LOGO_URL } from '../../../core/suite/logoUrl';
import { ProductLogo } from '../../../core/ui/ProductLogo';
import { AdminAccountMenu } from './AdminAccountMenu';
import { AdminNav } from './AdminNav';
import { AdminThemeButton } from './AdminThemeButton';

export function AdminShell({ children }: { children: ReactNode }) {
  const { t } = useTranslation();
  const { logout } = useAuth();
  const { role } = useRole();
  const account = useAccountSummary();
  const workspace = useActiveWorkspace();
  const [drawerOpen, setDrawerOpen] = useState(false);
  const closeDrawer = () => setDrawerOpen(false);
  // The account carries the fixed English label; the console shows it in the interface's language.
  const roleId = roleIdOfLabel(account.role);
  const roleLabel = roleId ? t(`admin.roles.${roleId}`) : account.role;

  return (
    <div className="adm-layout">
      <aside className={`adm-sidebar${drawerOpen ? ' is-open' : ''}`}>
        <div className="adm-brand">
          <ProductLogo onDark className="adm-brand-logo" src={LOGO_URL} />
          <button type="button" className="adm-icon-button adm-drawer-close" aria-label={t('admin.console.closeNavigation')} onClick={closeDrawer}>
            <X size={18} aria-hidden="true" />
          </button>
        </div>
        <AdminNav role={role} onNavigate={closeDrawer} />
        <div className="adm-sidebar-footer">
          <Link to="/dashboard" className="adm-back-link">
            <ArrowLeft size={16} aria-hidden="true" />
            {t('admin.console.backToApp')}
          </Link>
          {workspace && (
            <div className="adm-workspace-card">
              <Building2 size={18} aria-hidden="true" />
              <span>
                <strong>{workspace.name}</strong>
                <small>{roleLabel}</small>
              </span>
            </div>
          )}
        </div>
      </aside>
      {drawerOpen && <div className="adm-scrim" aria-hidden="true" onClick={closeDrawer} />}
      <div className="adm-main">
        <header className="adm-topbar">
          <button type="button" className="adm-icon-button adm-drawer-open" aria-label={t('admin.console.openNavigation')} onClick={() => setDrawerOpen(true)}>
            <Menu size={18} aria-hidden="true" />
          </button>
          <div className="adm-context">
            <Building2 size={18} aria-hidden="true" />
            <span>
              <small>{t('admin.console.title')}</small>
              <strong>{workspace?.name ?? t('admin.console.product')}</strong>
            </span>
          </div>
          <span className="adm-spacer" />
          <LanguageButton className="adm-icon-button" />
          <AdminThemeButton />
          <AdminAccountMenu name={account.name} email={account.email} roleLabel={roleLabel} onLogout={() => void logout()} />
        </header>
        <main className="adm-content">{children}</main>
      </div>
    </div>
  );
}
