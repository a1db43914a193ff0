import { CircleAlert, CircleCheck, X } from 'lucide-react';
import { useCallback, useEffect, useRef, useState, type ReactNode } from 'react';
import { useT } from '../i18n/useT';

export type ShellToastKind = 'success' | 'error';

const SUCCESS_TOAST_MS = 5000;

/** One toast per user of the hook: a success fades after 5 s, an error stays until dismissed or replaced. */
export function useShellToast(): { show: (message: string, kind?: ShellToastKind) => void; toast: ReactNode } {
  const { t } = useT('common');
  const [message, setMessage] = useState<{ text: string; kind: ShellToastKind } | null>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);

  const cancelTimer = () => {
    if (timer.current !== undefined) clearTimeout(timer.current);
    timer.current = undefined;
  };

  const show = useCallback((text: string, kind: ShellToastKind = 'success') => {
    cancelTimer();
    setMessage({ text, kind });
    if (kind === 'success') timer.current = setTimeout(() => setMessage(null), SUCCESS_TOAST_MS);
  }, []);

  useEffect(() => cancelTimer, []);

  const toast = message ? (
    <div
      className={`qmh-toast${message.kind === 'error' ? ' qmh-toast--error' : ''}`}
      role={message.kind === 'error' ? 'alert' : 'status'}
    >
      {message.kind === 'error' ? <CircleAlert size={18} aria-hidden="true" /> : <CircleCheck size={18} aria-hidden="true" />}
      <span>{message.text}</span>
      <button
        type="button"
        aria-label={t('actions.dismiss')}
        onClick={() => {
          cancelTimer();
          setMessage(null);
        }}
      >
        <X size={16} aria-hidden="true" />
      </button>
    </div>
  ) : null;

  return { show, toast };
}
