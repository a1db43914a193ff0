import { ChevronDown, LayoutGrid, LogOut, Type } from 'lucide-react';
import { useRef, useState } from 'react';
import { roleIdOfLabel } from '../account/roleIdOfLabel';
import { useT } from '../i18n/useT';
import type { SuiteAccount } from '../session/SuiteAccount';
import { initials } from '../ui/initials';
import { useOutsideDismiss } from './useOutsideDismiss';

export function UserMenu({ session, onExit }: { session: SuiteAccount; onExit?: () => void }) {
  const { t } = useT('shell');
  const [open, setOpen] = useState(false);
  const [signingOut, setSigningOut] = useState(false);
  const root = useRef<HTMLDivElement>(null);
  const button = useRef<HTMLButtonElement>(null);
  useOutsideDismiss(root, open, () => setOpen(false));

  const avatarText = initials(session.name, 'QMH');
  // The chosen item goes away with the menu; its button is where a dialog the item opens gives the focus back.
  const runThenClose = (action: () => void) => () => {
    setOpen(false);
    button.current?.focus();
    action();
  };
  const signOut = async () => {
    if (!session.onLogout) return;
    setSigningOut(true);
    try {
      await session.onLogout();
    } catch {
      // The item is offered again; the account's handler reports its own failure.
    } finally {
      setSigningOut(false);
    }
  };

  // The account carries the fixed English label; the menu shows it in the interface's language.
  const roleId = session.role ? roleIdOfLabel(session.role) : undefined;
  const roleText = roleId ? t(`roles.${roleId}`) : session.role;

  return (
    <div className="user-menu" ref={root}>
      <button ref={button} type="button" className="profile-button" aria-haspopup="menu" aria-expanded={open} onClick={() => setOpen((was) => !was)}>
        <span className="avatar" aria-hidden="true">
          {avatarText}
        </span>
        <span className="profile-copy">
          <strong>{session.name}</strong>
          {session.role && <small>{roleText}</small>}
        </span>
        <ChevronDown size={15} className={`user-menu-chevron${open ? ' open' : ''}`} aria-hidden="true" />
      </button>
      {open && (
        <div className="user-menu-popover" role="menu" aria-label={session.name}>
          <div className="user-menu-head">
            <span className="avatar" aria-hidden="true">
              {avatarText}
            </span>
            <span className="profile-copy">
              <strong>{session.name}</strong>
              {session.email && <small>{session.email}</small>}
            </span>
          </div>
          {onExit && (
            <button type="button" role="menuitem" onClick={runThenClose(onExit)}>
              <LayoutGrid size={15} aria-hidden="true" />
              {t('userMenu.backToWorkspace')}
            </button>
          )}
          {session.onOpenDisplaySettings && (
            <button type="button" role="menuitem" onClick={runThenClose(session.onOpenDisplaySettings)}>
              <Type size={15} aria-hidden="true" />
              {t('userMenu.displaySettings')}
            </button>
          )}
          {session.onLogout ? (
            <button type="button" role="menuitem" className="user-menu-danger" disabled={signingOut} onClick={() => void signOut()}>
              <LogOut size={15} aria-hidden="true" />
              {t(signingOut ? 'userMenu.signingOut' : 'userMenu.signOut')}
            </button>
          ) : (
            <p className="user-menu-note">{t('userMenu.demo')}</p>
          )}
        </div>
      )}
    </div>
  );
}
