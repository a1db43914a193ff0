import { ChevronDown, LogOut, Settings, SlidersHorizontal } from 'lucide-react';
import { useEffect, useRef, useState } from 'react';
import { useTranslation } from 'react-i18next';
import type { AccountSummary } from '../../core/account/AccountSummary';
import { useOverlayLayer } from '../../core/section/useOverlayLayer';

interface LauncherAccountMenuProps {
  initials: string;
  session: AccountSummary;
  roleLabel?: string;
  workspaceName?: string;
  darkMode: boolean;
  onAdmin?: () => void;
}

function Avatar({ initials, size }: { initials: string; size: number }) {
  return (
    <span
      aria-hidden="true"
      className="flex shrink-0 items-center justify-center rounded-full bg-gradient-to-br from-accent-teal to-[#0e6f8a] font-bold text-white"
      style={{ width: size, height: size, fontSize: size * 0.38 }}
    >
      {initials}
    </span>
  );
}

/** The avatar button and its menu: display settings, administration and sign-out. */
export function LauncherAccountMenu({ initials, session, roleLabel, workspaceName, darkMode, onAdmin }: LauncherAccountMenuProps) {
  const { t } = useTranslation();
  const [open, setOpen] = useState(false);
  const [signingOut, setSigningOut] = useState(false);
  const boxRef = useRef<HTMLDivElement>(null);
  const buttonRef = useRef<HTMLButtonElement>(null);

  useOverlayLayer(open, () => setOpen(false), { anywhere: true });
  useEffect(() => {
    if (!open) return;
    const onPointerDown = (event: MouseEvent) => {
      if (!boxRef.current?.contains(event.target as Node)) setOpen(false);
    };
    document.addEventListener('mousedown', onPointerDown);
    return () => document.removeEventListener('mousedown', onPointerDown);
  }, [open]);

  const signOut = async () => {
    setSigningOut(true);
    try {
      await session.onLogout();
    } finally {
      setSigningOut(false);
    }
  };

  const detail = [roleLabel || session.role, workspaceName].filter(Boolean).join(' · ');
  const item = `flex w-full items-center gap-2.5 rounded-lg px-3 py-2 text-left text-sm font-medium ${darkMode ? 'hover:bg-white/10' : 'hover:bg-slate-100'}`;
  const openDisplaySettings = session.onOpenDisplaySettings;

  return (
    <div ref={boxRef} className="relative">
      <button
        ref={buttonRef}
        type="button"
        aria-label={t('accountMenu.open')}
        aria-haspopup="menu"
        aria-expanded={open}
        onClick={() => setOpen((value) => !value)}
        className={`flex items-center gap-1.5 rounded-full p-1 pr-2 focus-visible:outline-2 focus-visible:outline-accent-teal ${darkMode ? 'hover:bg-white/10' : 'hover:bg-slate-100'}`}
      >
        <Avatar initials={initials} size={34} />
        <ChevronDown size={16} aria-hidden="true" className={`transition-transform ${open ? 'rotate-180' : ''}`} />
      </button>
      {open && (
        <div
          role="menu"
          className={`absolute top-full right-0 z-50 mt-2 w-64 rounded-xl border p-1.5 shadow-xl ${
            darkMode ? 'border-[#263a4c] bg-workspace-navy-soft text-slate-100' : 'border-slate-200 bg-white text-workspace-navy'
          }`}
        >
          <div className={`mb-1 flex items-center gap-3 border-b px-2.5 pt-2 pb-3 ${darkMode ? 'border-[#263a4c]' : 'border-slate-200'}`}>
            <Avatar initials={initials} size={40} />
            <div className="min-w-0">
              <p className="truncate text-sm font-semibold">{session.name}</p>
              {session.email && <p className={`truncate text-xs ${darkMode ? 'text-slate-400' : 'text-slate-500'}`}>{session.email}</p>}
              {detail && <p className={`truncate text-xs ${darkMode ? 'text-slate-400' : 'text-slate-500'}`}>{detail}</p>}
            </div>
          </div>
          {openDisplaySettings && (
            <button
              type="button"
              role="menuitem"
              className={item}
              onClick={() => {
                setOpen(false);
                // The item goes away with the menu; the settings give the focus back to the menu's button.
                buttonRef.current?.focus();
                openDisplaySettings();
              }}
            >
              <SlidersHorizontal size={16} aria-hidden="true" />
              {t('accountMenu.displaySettings')}
            </button>
          )}
          {onAdmin && (
            <button
              type="button"
              role="menuitem"
              className={item}
              onClick={() => {
                setOpen(false);
                onAdmin();
              }}
            >
              <Settings size={16} aria-hidden="true" />
              {t('accountMenu.administration')}
            </button>
          )}
          <button type="button" role="menuitem" disabled={signingOut} className={`${item} text-error disabled:opacity-60`} onClick={() => void signOut()}>
            <LogOut size={16} aria-hidden="true" />
            {signingOut ? t('accountMenu.signingOut') : t('accountMenu.signOut')}
          </button>
        </div>
      )}
    </div>
  );
}
