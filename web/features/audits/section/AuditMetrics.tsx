import { Activity, SlidersHorizontal, TrendingDown, TriangleAlert } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import type { AuditMetrics as Figures } from './auditMetrics';
import { MetricCard } from '../../../core/section/MetricCard';
import { MetricRow } from '../../../core/section/MetricRow';

export function AuditMetrics({ figures, trailLoading, countsLoading }: { figures: Figures; trailLoading: boolean; countsLoading: boolean }) {
  const { t, locale } = useT('audit');
  const number = (value: number) => value.toLocaleString(locale);
  const loading = t('metrics.loading');
  const { partial, loaded } = figures;
  return (
    <MetricRow as="section" className="audit-metrics" busy={trailLoading || countsLoading}>
      <MetricCard
        labelClassName="audit-metric-label"
        detailClassName="audit-metric-detail"
        icon={<Activity size={18} aria-hidden="true" />}
        tone="green"
        label={t('metrics.total.label')}
        value={trailLoading ? '—' : number(figures.total)}
        detail={trailLoading ? loading : t(partial ? 'metrics.total.partial' : 'metrics.total.detail', { week: number(figures.totalThisWeek), loaded: number(loaded) })}
      />
      <MetricCard
        labelClassName="audit-metric-label"
        detailClassName="audit-metric-detail"
        icon={<SlidersHorizontal size={18} aria-hidden="true" />}
        tone="blue"
        label={t('metrics.adjustments.label')}
        hint={t('metrics.adjustments.hint')}
        value={trailLoading ? '—' : number(figures.adjustments)}
        detail={trailLoading ? loading : t(partial ? 'metrics.adjustments.partial' : 'metrics.adjustments.detail', { week: number(figures.adjustmentsThisWeek), loaded: number(loaded) })}
      />
      <MetricCard
        labelClassName="audit-metric-label"
        detailClassName="audit-metric-detail"
        icon={<TrendingDown size={18} aria-hidden="true" />}
        tone="amber"
        label={t('metrics.lowStock.label')}
        hint={t('metrics.lowStock.hint')}
        value={trailLoading ? '—' : number(figures.lowStock)}
        detail={trailLoading ? loading : t(partial ? 'metrics.lowStock.partial' : 'metrics.lowStock.detail', { out: number(figures.outOfStock), loaded: number(loaded) })}
      />
      <MetricCard
        labelClassName="audit-metric-label"
        detailClassName="audit-metric-detail"
        icon={<TriangleAlert size={18} aria-hidden="true" />}
        tone="red"
        label={t('metrics.discrepancies.label')}
        hint={t('metrics.discrepancies.hint')}
        value={countsLoading ? '—' : number(figures.discrepancies)}
        detail={countsLoading ? loading : figures.lastCompleted ? t('metrics.discrepancies.detail', { audit: figures.lastCompleted }) : t('metrics.discrepancies.none')}
      />
    </MetricRow>
  );
}
