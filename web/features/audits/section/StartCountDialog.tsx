import { ClipboardCheck, LoaderCircle, Play } from 'lucide-react';
import { useState } from 'react';
import { useT } from '../../../core/i18n/useT';
import { ModalDialog } from '../../../core/ui/ModalDialog';
import { ALL_MERCHANDISE_SCOPE } from '../model/allMerchandiseScope';
import { useGuardedClose } from './useGuardedClose';
import { AuditError } from '../model/AuditError';
import { DialogHeader } from '../../../core/section/DialogHeader';

interface StartCountDialogProps {
  categories: readonly string[];
  categoriesFailed: boolean;
  onClose: () => void;
  onStart: (scope: string) => Promise<void>;
}

export function StartCountDialog({ categories, categoriesFailed, onClose, onStart }: StartCountDialogProps) {
  const { t } = useT('audit');
  const [scope, setScope] = useState(ALL_MERCHANDISE_SCOPE);
  const [starting, setStarting] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const close = useGuardedClose(onClose, starting);

  const start = async () => {
    if (starting) return;
    setStarting(true);
    setError(null);
    try {
      await onStart(scope);
    } catch (failure) {
      setError(failure instanceof AuditError ? t('start.error', { error: failure.message }) : t('start.errorRetry'));
      setStarting(false);
    }
  };

  return (
    <ModalDialog labelledBy="start-audit-title" overlayClassName="audit-modal-overlay" className="audit-start-modal" onDismiss={close}>
      <DialogHeader
        className="audit-modal-header"
        icon={<ClipboardCheck size={18} aria-hidden="true" />}
        titleId="start-audit-title"
        title={t('start.title')}
        close={{ label: t('close'), className: 'icon-button', iconSize: 16, disabled: starting, onClose: close }}
      />
      <div className="audit-start-body">
        <p>{t('start.intro')}</p>
        <label>
          <span>{t('start.scope')}</span>
          <select className="audit-select" value={scope} disabled={starting} onChange={(event) => setScope(event.target.value)}>
            <option value={ALL_MERCHANDISE_SCOPE}>{t('scope.all')}</option>
            {categories.map((category) => (
              <option key={category} value={category}>
                {t('scope.category', { category })}
              </option>
            ))}
          </select>
        </label>
        {categoriesFailed && (
          <p className="audit-start-error" role="status">
            {t('start.categoriesFailed')}
          </p>
        )}
        {error && (
          <p className="audit-start-error" role="alert">
            {error}
          </p>
        )}
      </div>
      <footer className="audit-modal-footer">
        <button type="button" className="button button--secondary" disabled={starting} onClick={close}>
          {t('start.cancel')}
        </button>
        <button type="button" className="button button--primary" aria-busy={starting} onClick={() => void start()}>
          {starting ? <LoaderCircle size={16} className="audit-spin" aria-hidden="true" /> : <Play size={16} aria-hidden="true" />}
          {starting ? t('start.starting') : t('start.start')}
        </button>
      </footer>
    </ModalDialog>
  );
}
