import { ArrowLeftRight, Banknote, ChevronRight, ClipboardCheck, RotateCcw } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { usdFormatter } from '../../../core/suite/usdFormatter';
import { MetricCard } from '../../../core/section/MetricCard';
import { MetricRow } from '../../../core/section/MetricRow';
import type { ReturnMetrics as Metrics } from '../rules/returnMetrics';

const DASH = '—';

export function ReturnMetrics({ metrics, loading, onShowAwaiting }: { metrics: Metrics; loading: boolean; onShowAwaiting: () => void }) {
  const { t } = useT('returns');
  const value = (shown: string) => (loading ? DASH : shown);
  const awaitingLabel = t('page.metrics.awaiting');
  const awaitingValue = value(String(metrics.awaitingInspection));
  return (
    <MetricRow>
      <MetricCard icon={<RotateCcw size={18} aria-hidden="true" />} tone="blue" label={t('page.metrics.open')} value={value(String(metrics.open))} detail={t('page.metrics.openDetail')} />
      <button
        type="button"
        className="ret-metric-link"
        aria-label={t('page.metrics.aria', { label: awaitingLabel, value: awaitingValue, action: t('page.metrics.awaitingAction') })}
        onClick={onShowAwaiting}
      >
        <MetricCard
          icon={<ClipboardCheck size={18} aria-hidden="true" />}
          tone="amber"
          label={awaitingLabel}
          value={awaitingValue}
          detail={metrics.awaitingInspection === 0 && !loading ? t('page.metrics.awaitingClear') : t('page.metrics.awaitingDetail')}
          note={
            <small className="ret-metric-view">
              {t('page.metrics.view')}
              <ChevronRight size={14} aria-hidden="true" />
            </small>
          }
        />
      </button>
      <MetricCard
        icon={<ArrowLeftRight size={18} aria-hidden="true" />}
        tone="green"
        label={t('page.metrics.returnedMonth')}
        value={value(usdFormatter.format(metrics.monthValue))}
        detail={t('page.metrics.returnedMonthDetail', { count: metrics.monthCount, exchanges: metrics.monthExchanges })}
      />
      <MetricCard
        icon={<Banknote size={18} aria-hidden="true" />}
        tone="green"
        label={t('page.metrics.refundedMonth')}
        value={value(usdFormatter.format(metrics.monthRefunded))}
        detail={t('page.metrics.refundedMonthDetail', { amount: usdFormatter.format(metrics.monthCredit) })}
      />
    </MetricRow>
  );
}
