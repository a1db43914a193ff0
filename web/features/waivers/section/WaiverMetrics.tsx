import { Ban, ChevronRight, FileCheck2, FileClock, PenLine } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { MetricCard } from '../../../core/section/MetricCard';
import { MetricRow } from '../../../core/section/MetricRow';
import type { WaiverRecord } from '../model/WaiverRecord';
import { waiverMetrics } from '../rules/waiverMetrics';

export function WaiverMetrics({ waivers, loading, onShowPending }: { waivers: readonly WaiverRecord[]; loading: boolean; onShowPending: () => void }) {
  const { t } = useT('waivers');
  const metrics = waiverMetrics(waivers);
  const pendingLabel = t('metrics.pendingLabel');
  const pendingValue = String(metrics.pending);
  return (
    <MetricRow as="section">
      <MetricCard
        icon={<FileClock size={18} aria-hidden="true" />}
        tone="amber"
        label={pendingLabel}
        value={pendingValue}
        detail={metrics.pending === 0 ? t('metrics.pendingNone') : t('metrics.pendingDetail')}
        loading={loading}
        action={{
          label: t('metrics.ariaLabel', { label: pendingLabel, value: loading ? t('metrics.loading') : pendingValue, action: t('metrics.pendingAction') }),
          className: 'wvr-metric-link',
          onClick: onShowPending,
        }}
      >
        <span className="wvr-metric-view" aria-hidden="true">
          {t('metrics.view')}
          <ChevronRight size={14} />
        </span>
      </MetricCard>
      <MetricCard icon={<FileCheck2 size={18} aria-hidden="true" />} tone="green" label={t('metrics.signedThisMonthLabel')} value={String(metrics.signedThisMonth)} detail={t('metrics.signedThisMonthDetail')} loading={loading} />
      <MetricCard icon={<PenLine size={18} aria-hidden="true" />} tone="blue" label={t('metrics.onScreenLabel')} value={`${metrics.onScreenShare}%`} detail={t('metrics.onScreenDetail')} loading={loading} />
      <MetricCard icon={<Ban size={18} aria-hidden="true" />} tone="neutral" label={t('metrics.voidedLabel')} value={String(metrics.voided)} detail={t('metrics.voidedDetail')} loading={loading} />
    </MetricRow>
  );
}
