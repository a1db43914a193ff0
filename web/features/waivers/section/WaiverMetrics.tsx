import { Ban, FileCheck2, FileClock, PenLine } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import type { WaiverRecord } from '../model/WaiverRecord';
import { waiverMetrics } from '../rules/waiverMetrics';
import { WaiverMetricCard } from './WaiverMetricCard';

export function WaiverMetrics({ waivers, loading, onShowPending }: { waivers: readonly WaiverRecord[]; loading: boolean; onShowPending: () => void }) {
  const { t } = useT('waivers');
  const metrics = waiverMetrics(waivers);
  return (
    <section className="metrics">
      <WaiverMetricCard
        icon={FileClock}
        tone="amber"
        label={t('metrics.pendingLabel')}
        value={String(metrics.pending)}
        detail={metrics.pending === 0 ? t('metrics.pendingNone') : t('metrics.pendingDetail')}
        loading={loading}
        onClick={onShowPending}
        actionLabel={t('metrics.pendingAction')}
      />
      <WaiverMetricCard icon={FileCheck2} tone="green" label={t('metrics.signedThisMonthLabel')} value={String(metrics.signedThisMonth)} detail={t('metrics.signedThisMonthDetail')} loading={loading} />
      <WaiverMetricCard icon={PenLine} tone="blue" label={t('metrics.onScreenLabel')} value={`${metrics.onScreenShare}%`} detail={t('metrics.onScreenDetail')} loading={loading} />
      <WaiverMetricCard icon={Ban} tone="neutral" label={t('metrics.voidedLabel')} value={String(metrics.voided)} detail={t('metrics.voidedDetail')} loading={loading} />
    </section>
  );
}
