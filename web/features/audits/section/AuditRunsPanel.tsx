import { ChevronRight, ClipboardList, LoaderCircle } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import type { CountSession } from '../model/CountSession';
import { AuditRunList } from './AuditRunList';
import { RUNS_PREVIEW_COUNT } from './sortCountSessions';

interface AuditRunsPanelProps {
  sessions: readonly CountSession[];
  loaded: boolean;
  error: string | null;
  onOpen: (session: CountSession) => void;
  onViewAll: () => void;
  onStart: () => void;
}

export function AuditRunsPanel({ sessions, loaded, error, onOpen, onViewAll, onStart }: AuditRunsPanelProps) {
  const { t } = useT('audit');
  const inProgress = sessions.filter((session) => session.status === 'In progress').length;
  return (
    <section className="panel audit-runs-panel" aria-labelledby="audit-runs-title">
      <div className="audit-runs-heading">
        <div>
          <h2 id="audit-runs-title">{t('runs.title')}</h2>
          <p>{t('runs.subtitle')}</p>
        </div>
        {loaded && <span className="audit-runs-in-progress">{t('runs.inProgress', { count: inProgress })}</span>}
      </div>
      {error && (
        <p className="audit-load-error" role="alert">
          {t('runs.loadError', { error })}
        </p>
      )}
      {!loaded ? (
        <p className="audit-run-empty" role="status">
          <LoaderCircle size={16} className="audit-spin" aria-hidden="true" />
          {t('runs.loading')}
        </p>
      ) : sessions.length > 0 ? (
        <>
          <AuditRunList sessions={sessions.slice(0, RUNS_PREVIEW_COUNT)} onOpen={onOpen} />
          {sessions.length > RUNS_PREVIEW_COUNT && (
            <button type="button" className="audit-link audit-view-all" onClick={onViewAll}>
              {t('runs.viewAll', { count: sessions.length })}
              <ChevronRight size={14} aria-hidden="true" />
            </button>
          )}
        </>
      ) : (
        !error && (
          <div className="audit-run-empty">
            <ClipboardList size={20} aria-hidden="true" />
            <span>{t('runs.empty')}</span>
            <button type="button" className="audit-link" onClick={onStart}>
              {t('runs.startFirst')}
            </button>
          </div>
        )
      )}
    </section>
  );
}
