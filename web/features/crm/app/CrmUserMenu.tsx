import { ArrowLeft, ChevronDown, LogOut, SlidersHorizontal } from 'lucide-react';
import { useRef, useState } from 'react';
import { useOutsideDismiss } from '../../../core/suite/useOutsideDismiss';
import { CrmAvatar } from '../view/CrmAvatar';
import type { CrmAccount } from './crmAccount';

interface CrmUserMenuProps {
  account: CrmAccount;
  onExit?: () => void;
}

export function CrmUserMenu({ account, onExit }: CrmUserMenuProps) {
  const [open, setOpen] = useState(false);
  const [signingOut, setSigningOut] = useState(false);
  const boxRef = useRef<HTMLDivElement>(null);
  useOutsideDismiss(boxRef, open, () => setOpen(false));

  const choose = (action: () => void) => () => {
    setOpen(false);
    action();
  };
  const signOut = async (logout: () => Promise<void>) => {
    setSigningOut(true);
    try {
      await logout();
    } catch {
      // A failed sign-out leaves the user signed in; the item only offers it again.
    } finally {
      setSigningOut(false);
    }
  };
  const { onLogout, onOpenDisplaySettings } = account;

  return (
    <div ref={boxRef} className="crm-user">
      <button type="button" className="crm-profile" aria-haspopup="menu" aria-expanded={open} onClick={() => setOpen((value) => !value)}>
        <CrmAvatar name={account.name} />
        <span className="crm-profile-text">
          <strong>{account.name}</strong>
          {account.role && <small>{account.role}</small>}
        </span>
        <ChevronDown size={15} aria-hidden="true" className={open ? 'crm-chevron is-open' : 'crm-chevron'} />
      </button>
      {open && (
        <div className="crm-user-menu" role="menu" aria-label={account.name}>
          <div className="crm-user-head">
            <CrmAvatar name={account.name} size="lg" />
            <div>
              <strong>{account.name}</strong>
              {account.email && <small>{account.email}</small>}
            </div>
          </div>
          {onExit && (
            <button type="button" role="menuitem" className="crm-menu-item" onClick={choose(onExit)}>
              <ArrowLeft size={15} aria-hidden="true" />
              Back to workspace
            </button>
          )}
          {onOpenDisplaySettings && (
            <button type="button" role="menuitem" className="crm-menu-item" onClick={choose(onOpenDisplaySettings)}>
              <SlidersHorizontal size={15} aria-hidden="true" />
              Display settings
            </button>
          )}
          {onLogout ? (
            <button type="button" role="menuitem" className="crm-menu-item is-danger" disabled={signingOut} onClick={() => void signOut(onLogout)}>
              <LogOut size={15} aria-hidden="true" />
              {signingOut ? 'Signing out…' : 'Sign out'}
            </button>
          ) : (
            <p className="crm-demo-note">Demo mode — sign in through the QMH portal.</p>
          )}
        </div>
      )}
    </div>
  );
}
