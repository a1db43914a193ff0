import { AlertTriangle, ArrowRight, Clock } from 'lucide-react';
import { useLayoutEffect, useRef } from 'react';
import { useTranslation } from 'react-i18next';
import { useOverlayLayer } from '../section/useOverlayLayer';

const REDIRECT_AFTER_LOGIN_KEY = 'redirectAfterLogin';

interface SessionExpiredModalProps {
  isOpen: boolean;
  onSignInAgain: () => void;
  hasUnsavedWork?: boolean;
}

/** In the default instance's language: its dictionary is in before the app renders at all. */
export function SessionExpiredModal({ isOpen, onSignInAgain, hasUnsavedWork = false }: SessionExpiredModalProps) {
  const { t } = useTranslation();
  const buttonRef = useRef<HTMLButtonElement>(null);
  useOverlayLayer(isOpen, onSignInAgain, { anywhere: true });

  // Layout effect: the focus is on the button from the moment the dialog is on screen.
  useLayoutEffect(() => {
    if (!isOpen) return;
    buttonRef.current?.focus();
    document.body.style.overflow = 'hidden';
    return () => {
      document.body.style.overflow = '';
    };
  }, [isOpen]);

  if (!isOpen) return null;

  const signInAgain = () => {
    try {
      sessionStorage.setItem(REDIRECT_AFTER_LOGIN_KEY, window.location.pathname);
    } catch {
      // Without session storage there is just no way back to the page.
    }
    onSignInAgain();
  };

  return (
    <div
      role="dialog"
      aria-modal="true"
      aria-labelledby="session-expired-title"
      className="qmh-overlay fixed inset-0 z-[300] flex items-center justify-center bg-slate-950/60 p-4 backdrop-blur-sm"
    >
      <div className="w-full max-w-sm rounded-2xl bg-white p-6 text-center text-primary-darkest shadow-2xl dark:bg-workspace-navy-soft dark:text-slate-100">
        <span className="mx-auto mb-4 flex h-12 w-12 items-center justify-center rounded-full bg-accent-teal/15 text-accent-teal">
          <Clock size={24} aria-hidden="true" />
        </span>
        <h2 id="session-expired-title" className="text-lg font-semibold">
          {t('auth.sessionExpired.title')}
        </h2>
        <p className="mt-2 text-sm text-primary-dark dark:text-slate-300">
          {t('auth.sessionExpired.message')}
        </p>
        {hasUnsavedWork && (
          <p className="mt-4 flex items-start gap-2 rounded-lg bg-amber-50 p-3 text-left text-sm text-amber-900 dark:bg-amber-400/10 dark:text-amber-200">
            <AlertTriangle size={16} className="mt-0.5 shrink-0" aria-hidden="true" />
            {t('auth.sessionExpired.unsavedWork')}
          </p>
        )}
        <button
          ref={buttonRef}
          type="button"
          onClick={signInAgain}
          className="mt-6 flex w-full items-center justify-center gap-2 rounded-lg bg-accent-teal px-4 py-2.5 text-sm font-semibold text-white hover:bg-workspace-accent focus:outline-none focus-visible:ring-2 focus-visible:ring-accent-teal focus-visible:ring-offset-2"
        >
          {t('auth.sessionExpired.signInAgain')}
          <ArrowRight size={16} aria-hidden="true" />
        </button>
      </div>
    </div>
  );
}
