import { useTranslation } from 'react-i18next';
import { Link, useLocation } from 'react-router-dom';
import { isOwnerOrAdmin } from '../../../core/roles/isOwnerOrAdmin';
import { ADMIN_NAV_GROUPS, isNavEntryActive } from './adminNavGroups';

export function AdminNav({ role, onNavigate }: { role: string; onNavigate: () => void }) {
  const { t } = useTranslation();
  const { pathname } = useLocation();
  if (!isOwnerOrAdmin(role)) return null;
  return (
    <nav className="adm-nav" aria-label={t('admin.nav.label')}>
      {ADMIN_NAV_GROUPS.map((group) => (
        <div key={group.labelKey} className="adm-nav-group">
          <p className="adm-nav-caption">{t(group.labelKey)}</p>
          {group.entries.map(({ to, labelKey, icon: Icon }) => {
            const active = isNavEntryActive(pathname, to);
            return (
              <Link key={to} to={to} className={`adm-nav-link${active ? ' is-active' : ''}`} aria-current={active ? 'page' : undefined} onClick={onNavigate}>
                <Icon size={18} aria-hidden="true" />
                <span>{t(labelKey)}</span>
              </Link>
            );
          })}
        </div>
      ))}
    </nav>
  );
}
