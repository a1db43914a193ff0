import { translate } from '../../../core/i18n/translate';
import type { StatisticsOverview } from '../model/StatisticsOverview';
import { daysInRange } from '../model/statisticsPeriods';
import { needingAttention } from './attentionList';
import { changePercent, changeText } from './changeFigures';
import type { KpiCard } from './KpiCard';
import { countFormat, moneyFormat } from './moneyFormat';

const t = (key: string, options?: Record<string, unknown>) => translate('statistics', key, options);

function riskParts({ inventory }: StatisticsOverview): string {
  const parts = (
    [
      ['lowStock', inventory.lowStock],
      ['highDemand', inventory.highDemand],
      ['slowMoving', inventory.slowMoving],
    ] as const
  )
    .filter(([, count]) => count > 0)
    .map(([key, count]) => t(`kpi.risk.parts.${key}`, { count }));
  return parts.length ? parts.join(' · ') : t('kpi.risk.parts.allClear');
}

/** Revenue, forecast, sell-through and stock risk, in that order. */
export function buildKpiCards(overview: StatisticsOverview): KpiCard[] {
  const days = daysInRange(overview.from, overview.to);
  const revenueChange = changePercent(overview.revenue, overview.previousRevenue);
  const available = overview.unitsSold + overview.inventory.unitsOnHand;
  const attention = needingAttention(overview);
  return [
    {
      id: 'revenue',
      label: t('kpi.revenue.label'),
      hint: t('kpi.revenue.hint'),
      value: moneyFormat(overview.revenue),
      change: changeText(overview.revenue, overview.previousRevenue),
      context: t('kpi.revenue.context'),
      tone: revenueChange !== null && revenueChange < 0 ? 'attention' : 'positive',
    },
    {
      id: 'forecast',
      label: t('kpi.forecast.label'),
      hint: t('kpi.forecast.hint'),
      value: moneyFormat((overview.revenue / days) * 30),
      change: t('kpi.forecast.change', { amount: moneyFormat(overview.revenue / days) }),
      context: t('kpi.forecast.context'),
      tone: 'neutral',
    },
    {
      id: 'sell-through',
      label: t('kpi.sellThrough.label'),
      hint: t('kpi.sellThrough.hint'),
      value: available === 0 ? '—' : `${((overview.unitsSold / available) * 100).toFixed(1)}%`,
      change: t('kpi.sellThrough.change', { count: overview.unitsSold, units: countFormat(overview.unitsSold) }),
      context: t('kpi.sellThrough.context'),
      tone: 'positive',
    },
    {
      id: 'risk',
      label: t('kpi.risk.label'),
      hint: t('kpi.risk.hint'),
      value: t('kpi.risk.value', { count: attention }),
      change: riskParts(overview),
      context: '',
      tone: attention > 0 ? 'attention' : 'positive',
    },
  ];
}
