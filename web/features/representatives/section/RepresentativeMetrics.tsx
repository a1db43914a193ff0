import { BadgeDollarSign, Target, TrendingUp, Trophy } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { MetricCard } from '../../../core/section/MetricCard';
import { MetricRow } from '../../../core/section/MetricRow';
import { repPeriodLabel, type RepPeriod } from '../model/repPeriods';
import { repUsdWhole } from './repMoney';
import type { TeamFigures } from './representativesView';

export function RepresentativeMetrics({ figures, period, loading }: { figures: TeamFigures; period: RepPeriod; loading: boolean }) {
  const { t, locale } = useT('representatives');
  const periodText = repPeriodLabel(period).toLocaleLowerCase(locale);
  const { attainment, top } = figures;
  return (
    <MetricRow>
      <MetricCard
        named
        labelClassName="rep-metric-label"
        icon={<TrendingUp size={18} aria-hidden="true" />}
        tone="green"
        label={t('metrics.teamSales')}
        value={repUsdWhole(figures.sales)}
        detail={t('metrics.invoicesInPeriod', { count: figures.invoiceCount, period: periodText })}
        hint={t('metrics.teamSalesHint')}
        loading={loading}
      />
      <MetricCard
        named
        labelClassName="rep-metric-label"
        icon={<Target size={18} aria-hidden="true" />}
        tone="blue"
        label={t('metrics.attainment')}
        value={attainment ? `${Math.round((attainment.sales / attainment.target) * 100)}%` : '—'}
        detail={attainment ? t('metrics.ofTarget', { sales: repUsdWhole(attainment.sales), target: repUsdWhole(attainment.target) }) : t('metrics.noTargets')}
        hint={t('metrics.attainmentHint')}
        loading={loading}
      />
      <MetricCard
        named
        labelClassName="rep-metric-label"
        icon={<BadgeDollarSign size={18} aria-hidden="true" />}
        tone="amber"
        label={t('metrics.commission')}
        value={repUsdWhole(figures.commission)}
        detail={t('metrics.onCollected')}
        hint={t('metrics.commissionHint')}
        loading={loading}
      />
      <MetricCard
        named
        labelClassName="rep-metric-label"
        icon={<Trophy size={18} aria-hidden="true" />}
        tone="neutral"
        label={t('metrics.topPerformer')}
        value={top ? top.representative.name : '—'}
        detail={top ? t('metrics.topSales', { amount: repUsdWhole(top.metrics.sales), period: periodText }) : t('metrics.noSales')}
        loading={loading}
        valueClassName="rep-metric-compact"
      />
    </MetricRow>
  );
}
