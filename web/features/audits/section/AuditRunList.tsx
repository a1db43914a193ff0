import { ChevronRight } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { countProgress } from '../model/countProgress';
import type { CountSession } from '../model/CountSession';
import { scopeLabel, statusLabel, statusModifier } from './auditLabels';
import { formatAuditDate } from './formatAuditDate';

export function AuditRunList({ sessions, onOpen }: { sessions: readonly CountSession[]; onOpen: (session: CountSession) => void }) {
  const { t } = useT('audit');
  return (
    <div className="audit-run-list">
      {sessions.map((session) => {
        const progress = countProgress(session);
        return (
          <button key={session.id} type="button" className="audit-run" onClick={() => onOpen(session)}>
            <span className="audit-run-name">
              <strong>{session.id}</strong>
              <small>{[scopeLabel(t, session.scope), formatAuditDate(session.startedAt, true)].join(' · ')}</small>
            </span>
            <span className="audit-run-counted">{t('runs.counted', { counted: progress.counted, total: progress.total })}</span>
            <span className={`audit-run-status audit-run-status--${statusModifier(session.status)}`}>{statusLabel(t, session.status)}</span>
            <ChevronRight size={16} aria-hidden="true" className="audit-run-chevron" />
          </button>
        );
      })}
    </div>
  );
}
