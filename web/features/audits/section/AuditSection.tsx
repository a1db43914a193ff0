import { Plus } from 'lucide-react';
import { useEffect, useMemo, useState } from 'react';
import { useT } from '../../../core/i18n/useT';
import type { OnNavigate } from '../../../core/suite/SectionIntent';
import { CountSessionDialog } from '../count/CountSessionDialog';
import { ALL_MERCHANDISE_SCOPE } from '../model/allMerchandiseScope';
import { TrailPanel } from '../trail/TrailPanel';
import { auditMetrics } from './auditMetrics';
import { AuditMetrics } from './AuditMetrics';
import { AuditRunsDialog } from './AuditRunsDialog';
import { AuditRunsPanel } from './AuditRunsPanel';
import { sortCountSessions } from './sortCountSessions';
import { StartCountDialog } from './StartCountDialog';
import { useAuditService } from './useAuditService';
import { useCountSessions } from './useCountSessions';
import { useStoreCategories } from './useStoreCategories';
import { useTrail } from './useTrail';
import { PageHeading } from '../../../core/ui/PageHeading';

/** The audit section: the workspace's counts, their metrics and the store's stock trail. */
export function AuditSection({ onNavigate }: { onNavigate: OnNavigate }) {
  const { t } = useT('audit');
  const { service, session, store } = useAuditService();
  const categories = useStoreCategories(store, session);
  const counts = useCountSessions(service, Boolean(session));
  const trail = useTrail(service);
  const [selected, setSelected] = useState<string | null>(null);
  const [starting, setStarting] = useState(false);
  const [viewingAll, setViewingAll] = useState(false);
  const sorted = useMemo(() => sortCountSessions(counts.sessions), [counts.sessions]);
  const figures = useMemo(() => auditMetrics(trail.events, trail.total, counts.sessions, new Date()), [trail.events, trail.total, counts.sessions]);
  const selectedSession = counts.sessions.find((count) => count.id === selected);

  useEffect(() => setSelected(null), [store]);

  const start = async (scope: string) => {
    const started = await service.start(scope, scope === ALL_MERCHANDISE_SCOPE ? undefined : scope);
    await counts.reload();
    setSelected(started.id);
    setStarting(false);
  };

  return (
    <div className="page audit-page">
      <PageHeading eyebrow={t('page.eyebrow')} title={t('page.title')} subtitle={t('page.subtitle')}>
        <button type="button" className="button button--primary" onClick={() => setStarting(true)}>
          <Plus size={16} aria-hidden="true" />
          {t('page.startAudit')}
        </button>
      </PageHeading>
      <AuditMetrics figures={figures} trailLoading={trail.state === 'loading'} countsLoading={!counts.loaded} />
      <AuditRunsPanel
        sessions={sorted}
        loaded={counts.loaded}
        error={counts.error}
        onOpen={(count) => setSelected(count.id)}
        onViewAll={() => setViewingAll(true)}
        onStart={() => setStarting(true)}
      />
      <TrailPanel trail={trail} store={store} onNavigate={onNavigate} />
      {starting && <StartCountDialog categories={categories.categories} categoriesFailed={categories.failed} onClose={() => setStarting(false)} onStart={start} />}
      {viewingAll && (
        <AuditRunsDialog
          sessions={sorted}
          onClose={() => setViewingAll(false)}
          onOpen={(count) => {
            setViewingAll(false);
            setSelected(count.id);
          }}
        />
      )}
      {selectedSession && (
        <CountSessionDialog
          key={selectedSession.id}
          session={selectedSession}
          onClose={() => {
            setSelected(null);
            void counts.reload();
          }}
          act={(action) => counts.act(selectedSession, action)}
        />
      )}
    </div>
  );
}
