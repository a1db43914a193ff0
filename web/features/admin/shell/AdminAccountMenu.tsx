import { ChevronDown, LayoutGrid, LogOut, Type } from 'lucide-react';
import { useRef, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { Link } from 'react-router-dom';
import { usePreferences } from '../../../core/preferences/usePreferences';
import { useOutsideDismiss } from '../../../core/suite/useOutsideDismiss';
import { initialsOf } from './initialsOf';

interface AdminAccountMenuProps {
  name: string;
  email?: string;
  roleLabel?: string;
  onLogout: () => void;
}

export function AdminAccountMenu({ name, email, roleLabel, onLogout }: AdminAccountMenuProps) {
  const { t } = useTranslation();
  const preferences = usePreferences();
  const [open, setOpen] = useState(false);
  const root = useRef<HTMLDivElement>(null);
  useOutsideDismiss(root, open, () => setOpen(false));
  const avatar = (
    <span className="adm-avatar" aria-hidden="true">
      {initialsOf(name)}
    </span>
  );
  const thenClose = (action?: () => void) => () => {
    setOpen(false);
    action?.();
  };

  return (
    <div className="adm-account" ref={root}>
      <button type="button" className="adm-account-button" aria-haspopup="menu" aria-expanded={open} aria-label={t('admin.console.accountMenu')} onClick={() => setOpen((was) => !was)}>
        {avatar}
        <span className="adm-account-copy">
          <strong>{name}</strong>
          {roleLabel && <small>{roleLabel}</small>}
        </span>
        <ChevronDown size={15} className={`adm-account-chevron${open ? ' is-open' : ''}`} aria-hidden="true" />
      </button>
      {open && (
        <div className="adm-account-popover" role="menu" aria-label={name}>
          <div className="adm-account-head">
            {avatar}
            <span className="adm-account-copy">
              <strong>{name}</strong>
              {email && <small>{email}</small>}
            </span>
          </div>
          <Link to="/dashboard" role="menuitem" className="adm-menu-item" onClick={thenClose()}>
            <LayoutGrid size={15} aria-hidden="true" />
            {t('admin.console.backToApp')}
          </Link>
          {preferences && (
            <button type="button" role="menuitem" className="adm-menu-item" onClick={thenClose(preferences.openDisplaySettings)}>
              <Type size={15} aria-hidden="true" />
              {t('admin.console.displaySettings')}
            </button>
          )}
          <button type="button" role="menuitem" className="adm-menu-item adm-menu-item--danger" onClick={thenClose(onLogout)}>
            <LogOut size={15} aria-hidden="true" />
            {t('admin.console.logout')}
          </button>
        </div>
      )}
    </div>
  );
}
