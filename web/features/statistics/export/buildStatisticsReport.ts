import { translate } from '../../../core/i18n/translate';
import { buildKpiCards } from '../insights/buildKpiCards';
import { buildRecommendations } from '../insights/buildRecommendations';
import { needingAttention } from '../insights/attentionList';
import { formatChange } from '../insights/changeFigures';
import type { CategoryMixEntry } from '../insights/categoryMix';
import type { KpiCard } from '../insights/KpiCard';
import { moneyFormat } from '../insights/moneyFormat';
import type { Recommendation } from '../insights/Recommendation';
import { priorityLabel, riskStatusLabel } from '../insights/statisticsLabels';
import type { StatisticsOverview } from '../model/StatisticsOverview';
import type { ReportSection } from './StatisticsReport';

const t = (key: string, options?: Record<string, unknown>) => translate('statistics', `export.${key}`, options);
const header = (...keys: string[]) => keys.map((key) => t(key));

/** Markets shown in the report; the rest count only in their totals. */
const REPORT_MARKETS = 10;

function marketsSection(overview: StatisticsOverview): ReportSection {
  const rows = overview.markets
    .slice(0, REPORT_MARKETS)
    .map((market) => [market.state ? `${market.city}, ${market.state}` : market.city, String(market.customers), String(market.transactions), moneyFormat(market.revenue)]);
  if (overview.unassignedMarketTransactions > 0)
    rows.push([t('noCustomerCity'), '—', String(overview.unassignedMarketTransactions), moneyFormat(overview.unassignedMarketRevenue)]);
  return { heading: translate('statistics', 'markets.title'), rows: [header('market', 'customers', 'invoices', 'sales'), ...rows], empty: translate('statistics', 'markets.empty') };
}

function riskSection(overview: StatisticsOverview): ReportSection {
  const { items } = overview.inventory;
  const total = needingAttention(overview);
  return {
    heading: items.length < total ? t('riskHeadingPartial', { shown: items.length, total }) : translate('statistics', 'risk.title'),
    rows: [header('product', 'sku', 'status', 'onHand'), ...items.map((item) => [item.name, item.sku, riskStatusLabel(item.status), t('units', { count: item.quantity })])],
    empty: translate('statistics', 'risk.empty'),
  };
}

/** The whole report: key figures, markets, stock risk and recommendations. */
export function buildStatisticsReport(
  overview: StatisticsOverview,
  cards: KpiCard[] = buildKpiCards(overview),
  recommendations: Recommendation[] = buildRecommendations(overview),
): ReportSection[] {
  return [
    { heading: t('keyFigures'), rows: [header('metric', 'value', 'change', 'context'), ...cards.map((card) => [card.label, card.value, card.change, card.context])], empty: t('noFigures') },
    marketsSection(overview),
    riskSection(overview),
    {
      heading: translate('statistics', 'recommendations.title'),
      rows: [header('priority', 'action', 'detail', 'impact'), ...recommendations.map((found) => [priorityLabel(found.priority), found.title, found.description, found.impact])],
      empty: translate('statistics', 'recommendations.empty'),
    },
  ];
}

/** The category export: each category's sales, share and growth. */
export function buildCategoryReport(mix: CategoryMixEntry[]): ReportSection[] {
  return [
    {
      heading: t('salesByCategory'),
      rows: [
        header('category', 'sales', 'contribution', 'growth'),
        ...mix.map((entry) => [entry.name, moneyFormat(entry.revenue), `${entry.contribution}%`, entry.growth === null ? '—' : formatChange(entry.growth)]),
      ],
      empty: translate('statistics', 'category.empty'),
    },
  ];
}

