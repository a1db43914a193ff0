import { Plus } from 'lucide-react';
import { useEffect, useMemo, useState } from 'react';
import { useT } from '../../../core/i18n/useT';
import { SectionFrame } from '../../../core/section/SectionFrame';
import type { OnNavigate } from '../../../core/suite/SectionIntent';
import { CountSessionDialog } from '../count/CountSessionDialog';
import { ALL_MERCHANDISE_SCOPE } from '../model/allMerchandiseScope';
import { TrailPanel } from '../trail/TrailPanel';
import { auditMetrics } from './auditMetrics';
import { AuditMetrics } from './AuditMetrics';
import { AuditRunsDialog } from './AuditRunsDialog';
import { auditDialog, type AuditDialog } from './auditDialog';
import { AuditRunsPanel } from './AuditRunsPanel';
import { sortCountSessions } from './sortCountSessions';
import { StartCountDialog } from './StartCountDialog';
import { useAuditService } from './useAuditService';
import { useCountSessions } from './useCountSessions';
import { useStoreCategories } from './useStoreCategories';
import { useTrail } from './useTrail';
import '../../../styles/audit.css';

/** The audit section: the workspace's counts, their metrics and the store's stock trail. */
export function AuditSection({ onNavigate }: { onNavigate: OnNavigate }) {
  const { t } = useT('audit');
  const { service, session, store } = useAuditService();
  const categories = useStoreCategories();
  const counts = useCountSessions(service, Boolean(session));
  const trail = useTrail(service);
  const [dialog, setDialog] = useState<AuditDialog>(auditDialog.none);
  const selected = auditDialog.countId(dialog);
  const sorted = useMemo(() => sortCountSessions(counts.sessions), [counts.sessions]);
  const figures = useMemo(() => auditMetrics(trail.events, trail.total, counts.sessions, new Date()), [trail.events, trail.total, counts.sessions]);
  const selectedSession = counts.sessions.find((count) => count.id === selected);

  useEffect(() => setDialog((current) => auditDialog.close(current, 'count')), [store]);

  const start = async (scope: string) => {
    const started = await counts.afterWrite(service.start(scope, scope === ALL_MERCHANDISE_SCOPE ? undefined : scope));
    setDialog(auditDialog.count(started.id));
  };

  return (
    <SectionFrame
      as="div"
      className="audit-page"
      heading={{ eyebrow: t('page.eyebrow'), title: t('page.title'), subtitle: t('page.subtitle') }}
      actions={
        <button type="button" className="button button--primary" onClick={() => setDialog({ kind: 'start' })}>
          <Plus size={16} aria-hidden="true" />
          {t('page.startAudit')}
        </button>
      }
    >
      <AuditMetrics figures={figures} trailLoading={trail.state === 'loading'} countsLoading={!counts.loaded} />
      <AuditRunsPanel
        sessions={sorted}
        loaded={counts.loaded}
        error={counts.error}
        onOpen={(count) => setDialog(auditDialog.count(count.id))}
        onViewAll={() => setDialog({ kind: 'all' })}
        onStart={() => setDialog({ kind: 'start' })}
      />
      <TrailPanel trail={trail} store={store} onNavigate={onNavigate} />
      {dialog.kind === 'start' && <StartCountDialog categories={categories.categories} categoriesFailed={categories.failed} onClose={() => setDialog((current) => auditDialog.close(current, 'start'))} onStart={start} />}
      {dialog.kind === 'all' && (
        <AuditRunsDialog
          sessions={sorted}
          onClose={() => setDialog((current) => auditDialog.close(current, 'all'))}
          onOpen={(count) => setDialog(auditDialog.count(count.id))}
        />
      )}
      {selectedSession && (
        <CountSessionDialog
          key={selectedSession.id}
          session={selectedSession}
          onClose={() => {
            setDialog((current) => auditDialog.close(current, 'count'));
            void counts.reload();
          }}
          act={(action) => counts.act(selectedSession, action)}
        />
      )}
    </SectionFrame>
  );
}
