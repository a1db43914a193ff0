import { AlertTriangle, HelpCircle } from 'lucide-react';
import { useT } from '../i18n/useT';
import type { ConfirmOptions } from './confirmOptions';
import { ModalDialog } from './ModalDialog';

interface ConfirmPromptProps {
  options: ConfirmOptions;
  settle: (answer: boolean) => void;
}

export function ConfirmPrompt({ options, settle }: ConfirmPromptProps) {
  const { t } = useT('common');
  const tone = options.tone ?? 'primary';

  return (
    <ModalDialog
      role="alertdialog"
      overlayClassName="inv-confirm-overlay"
      className="inv-confirm"
      labelledBy="inv-confirm-title"
      describedBy={options.message ? 'inv-confirm-message' : undefined}
      initialFocus=".inv-confirm-actions button"
      onDismiss={() => settle(false)}
    >
      <span className={`inv-confirm-icon inv-confirm-icon--${tone}`} aria-hidden="true">
        {tone === 'danger' ? <AlertTriangle size={20} /> : <HelpCircle size={20} />}
      </span>
      <h2 id="inv-confirm-title">{options.title}</h2>
      {options.message && <p id="inv-confirm-message">{options.message}</p>}
      <div className="inv-confirm-actions">
        <button type="button" className="inv-confirm-button" onClick={() => settle(false)}>
          {options.cancelLabel ?? t('actions.cancel')}
        </button>
        <button type="button" className={`inv-confirm-button inv-confirm-button--${tone}`} onClick={() => settle(true)}>
          {options.confirmLabel ?? t('actions.confirm')}
        </button>
      </div>
    </ModalDialog>
  );
}
