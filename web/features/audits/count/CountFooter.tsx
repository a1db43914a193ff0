import { CheckCircle2, LoaderCircle } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';

export interface CountFooterProps {
  /** Still in progress: it can be cancelled or completed. */
  open: boolean;
  status: string;
  busy: string | null;
  anyBusy: boolean;
  complete: boolean;
  onCancel: () => void;
  onClose: () => void;
  onComplete: () => void;
}

/** The count's state, and cancelling, closing or completing it. */
export function CountFooter({ open, status, busy, anyBusy, complete, onCancel, onClose, onComplete }: CountFooterProps) {
  const { t } = useT('audit');
  return (
    <footer className="audit-modal-footer">
      {open && (
        <button type="button" className="button audit-cancel-button" disabled={anyBusy} onClick={onCancel}>
          {busy === 'cancel' ? t('count.cancelling') : t('count.cancelAudit')}
        </button>
      )}
      <span className="audit-count-status">{status}</span>
      <button type="button" className="button button--secondary" disabled={anyBusy} onClick={onClose}>
        {t('close')}
      </button>
      {open && (
        <button type="button" className="button button--primary" disabled={!complete || anyBusy} title={complete ? undefined : t('count.completeHint')} onClick={onComplete}>
          {busy === 'complete' ? <LoaderCircle size={16} className="audit-spin" aria-hidden="true" /> : <CheckCircle2 size={16} aria-hidden="true" />}
          {t('count.complete')}
        </button>
      )}
    </footer>
  );
}
