import { ArrowLeft, LogOut, SlidersHorizontal } from 'lucide-react';
import { useCallback, useRef, useState } from 'react';
import { nameInitials } from '../kit/commerceFormat';
import type { CommerceSession } from './CommerceSession';
import { useDismissOnOutside } from './useDismissOnOutside';

export function CommerceUserMenu({ session, onExit }: { session: CommerceSession; onExit?: () => void }) {
  const [open, setOpen] = useState(false);
  const [signingOut, setSigningOut] = useState(false);
  const ref = useRef<HTMLDivElement>(null);
  const close = useCallback(() => setOpen(false), []);
  useDismissOnOutside(ref, open, close);
  const initials = nameInitials(session.name) || 'QMH';
  const signOut = session.onLogout;
  return (
    <div className="commerce-user" ref={ref}>
      <button type="button" className="commerce-user-button" aria-haspopup="menu" aria-expanded={open} onClick={() => setOpen((was) => !was)}>
        <span className="user-initials">{initials}</span>
        <span className="user-text">
          <strong>{session.name}</strong>
          <small>{session.role}</small>
        </span>
      </button>
      {open ? (
        <div className="commerce-user-menu" role="menu">
          <div className="user-menu-head">
            <span className="user-initials">{initials}</span>
            <span>
              <strong>{session.name}</strong>
              {session.email ? <small>{session.email}</small> : null}
            </span>
          </div>
          {onExit ? (
            <button
              type="button"
              role="menuitem"
              onClick={() => {
                close();
                onExit();
              }}
            >
              <ArrowLeft size={16} aria-hidden="true" /> Back to workspace
            </button>
          ) : null}
          {session.onOpenDisplaySettings ? (
            <button
              type="button"
              role="menuitem"
              onClick={() => {
                close();
                session.onOpenDisplaySettings?.();
              }}
            >
              <SlidersHorizontal size={16} aria-hidden="true" /> Display settings
            </button>
          ) : null}
          {signOut ? (
            <button
              type="button"
              role="menuitem"
              disabled={signingOut}
              onClick={() => {
                setSigningOut(true);
                void signOut().finally(() => setSigningOut(false));
              }}
            >
              <LogOut size={16} aria-hidden="true" /> {signingOut ? 'Signing out…' : 'Sign out'}
            </button>
          ) : (
            <p className="user-menu-note">Demo mode — sign in through the QMH portal.</p>
          )}
        </div>
      ) : null}
    </div>
  );
}
