import { AlertTriangle, HelpCircle } from 'lucide-react';
import { useEffect, useRef } from 'react';
import { useT } from '../i18n/useT';
import type { ConfirmOptions } from './confirmOptions';

interface ConfirmPromptProps {
  options: ConfirmOptions;
  settle: (answer: boolean) => void;
}

export function ConfirmPrompt({ options, settle }: ConfirmPromptProps) {
  const { t } = useT('common');
  const cancelRef = useRef<HTMLButtonElement>(null);
  const settleRef = useRef(settle);
  settleRef.current = settle;
  const tone = options.tone ?? 'primary';

  useEffect(() => {
    cancelRef.current?.focus();
    // Captured at the document so a drawer underneath never sees this Escape.
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key !== 'Escape') return;
      event.preventDefault();
      event.stopPropagation();
      settleRef.current(false);
    };
    document.addEventListener('keydown', onKeyDown, true);
    return () => document.removeEventListener('keydown', onKeyDown, true);
  }, []);

  return (
    <div
      className="inv-confirm-overlay"
      onMouseDown={(event) => {
        if (event.target === event.currentTarget) settle(false);
      }}
    >
      <div
        className="inv-confirm"
        role="alertdialog"
        aria-modal="true"
        aria-labelledby="inv-confirm-title"
        aria-describedby={options.message ? 'inv-confirm-message' : undefined}
      >
        <span className={`inv-confirm-icon inv-confirm-icon--${tone}`} aria-hidden="true">
          {tone === 'danger' ? <AlertTriangle size={20} /> : <HelpCircle size={20} />}
        </span>
        <h2 id="inv-confirm-title">{options.title}</h2>
        {options.message && <p id="inv-confirm-message">{options.message}</p>}
        <div className="inv-confirm-actions">
          <button ref={cancelRef} type="button" className="inv-confirm-button" onClick={() => settle(false)}>
            {options.cancelLabel ?? t('actions.cancel')}
          </button>
          <button type="button" className={`inv-confirm-button inv-confirm-button--${tone}`} onClick={() => settle(true)}>
            {options.confirmLabel ?? t('actions.confirm')}
          </button>
        </div>
      </div>
    </div>
  );
}
