import { ListChecks } from 'lucide-react';
import { useState } from 'react';
import { useT } from '../../../core/i18n/useT';
import { ModalDialog } from '../../../core/ui/ModalDialog';
import type { CountSession } from '../model/CountSession';
import { statusLabel } from './auditLabels';
import { AuditRunList } from './AuditRunList';
import { DialogHeader } from '../../../core/section/DialogHeader';

const STATUSES = ['In progress', 'Completed', 'Cancelled'];

export function AuditRunsDialog({ sessions, onClose, onOpen }: { sessions: readonly CountSession[]; onClose: () => void; onOpen: (session: CountSession) => void }) {
  const { t } = useT('audit');
  const [status, setStatus] = useState('All');
  const shown = status === 'All' ? sessions : sessions.filter((session) => session.status === status);
  return (
    <ModalDialog labelledBy="all-audits-title" overlayClassName="audit-modal-overlay" className="audit-start-modal audit-all-modal" onDismiss={onClose}>
      <DialogHeader
        className="audit-modal-header"
        icon={<ListChecks size={18} aria-hidden="true" />}
        titleId="all-audits-title"
        title={t('all.title')}
        close={{ label: t('close'), className: 'icon-button', iconSize: 16, onClose }}
      />
      <div className="audit-start-body">
        <label>
          <span>{t('all.status')}</span>
          <select className="audit-select" value={status} onChange={(event) => setStatus(event.target.value)}>
            <option value="All">{t('all.allStatuses', { count: sessions.length })}</option>
            {STATUSES.map((value) => (
              <option key={value} value={value}>
                {t('all.option', { status: statusLabel(t, value), count: sessions.filter((session) => session.status === value).length })}
              </option>
            ))}
          </select>
        </label>
        <div className="audit-all-list">
          {shown.length ? <AuditRunList sessions={shown} onOpen={onOpen} /> : <p className="audit-run-empty">{t('all.empty')}</p>}
        </div>
      </div>
      <footer className="audit-modal-footer">
        <button type="button" className="button button--secondary" onClick={onClose}>
          {t('close')}
        </button>
      </footer>
    </ModalDialog>
  );
}
