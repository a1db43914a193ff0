import { translate } from '../../../core/i18n/translate';
import type { InventoryRiskItem, StatisticsOverview } from '../model/StatisticsOverview';
import { daysInRange } from '../model/statisticsPeriods';
import { categoryMix } from './categoryMix';
import { moneyFormat } from './moneyFormat';
import type { Recommendation, RecommendationPriority } from './Recommendation';

const t = (key: string, options?: Record<string, unknown>) => translate('statistics', `recommendation.${key}`, options);

const PRIORITY_ORDER: Readonly<Record<RecommendationPriority, number>> = { HIGH: 0, MEDIUM: 1, LOW: 2 };

/** A category moving this far either way, in per cent, is worth a look. */
const GROWTH_THRESHOLD = 10;
/** Sales without a customer city, in per cent of all, that make the markets misleading. */
const UNPLACED_SHARE_THRESHOLD = 30;

function lowStockDescription(item: InventoryRiskItem): string {
  if (item.quantity > 0) return t('reorder.low', { quantity: item.quantity, reorderPoint: item.reorderPoint });
  return item.unitsSold > 0 ? t('reorder.outOfStockAfter', { count: item.unitsSold }) : t('reorder.outOfStock');
}

function productRecommendation(item: InventoryRiskItem, days: number): Recommendation | null {
  const action = { kind: 'product' as const, sku: item.sku };
  switch (item.status) {
    case 'Low stock':
      return {
        id: `reorder-${item.productId}`,
        priority: 'HIGH',
        title: t('reorder.title', { name: item.name }),
        description: lowStockDescription(item),
        impact: item.unitsSold > 0 ? t('reorder.impact', { count: item.unitsSold }) : t('reorder.avoidStockout'),
        action,
      };
    case 'High demand':
      return {
        id: `restock-${item.productId}`,
        priority: 'HIGH',
        title: t('restock.title', { name: item.name }),
        description: t('restock.description', { count: Math.max(1, Math.round(item.daysOfCover ?? 0)) }),
        impact: t('restock.impact', { count: Math.round((item.unitsSold / days) * 30) }),
        action,
      };
    case 'Slow moving':
      return {
        id: `review-${item.productId}`,
        priority: 'LOW',
        title: t('review.title', { name: item.name }),
        description: t('review.description', { count: item.quantity }),
        impact: t('review.impact', { amount: moneyFormat(item.stockValue) }),
        action,
      };
    default:
      return null;
  }
}

function categoryRecommendations(overview: StatisticsOverview): Recommendation[] {
  const found: Recommendation[] = [];
  for (const entry of categoryMix(overview)) {
    if (entry.growth === null || entry.categoryId === null) continue;
    const action = { kind: 'category' as const, categoryId: entry.categoryId };
    const amount = moneyFormat(entry.revenue - entry.previousRevenue);
    const percent = Math.abs(entry.growth).toFixed(1);
    if (entry.growth >= GROWTH_THRESHOLD)
      found.push({ id: `grow-${entry.categoryId}`, priority: 'MEDIUM', title: t('grow.title', { name: entry.name }), description: t('grow.description', { percent }), impact: t('grow.impact', { amount }), action });
    else if (entry.growth <= -GROWTH_THRESHOLD)
      found.push({ id: `slow-${entry.categoryId}`, priority: 'MEDIUM', title: t('slow.title', { name: entry.name }), description: t('slow.description', { percent }), impact: t('slow.impact', { amount }), action });
  }
  return found;
}

function marketCoverage(overview: StatisticsOverview): Recommendation[] {
  const all = overview.unassignedMarketRevenue + overview.markets.reduce((sum, market) => sum + market.revenue, 0);
  const share = all === 0 ? 0 : (overview.unassignedMarketRevenue / all) * 100;
  if (share < UNPLACED_SHARE_THRESHOLD) return [];
  return [
    {
      id: 'add-cities',
      priority: 'LOW',
      title: t('addCities.title'),
      description: t('addCities.description', { percent: Math.round(share) }),
      impact: t('addCities.impact', { count: overview.unassignedMarketTransactions }),
      action: { kind: 'customers' },
    },
  ];
}

/** Stock first, then category trends, then market coverage; HIGH before MEDIUM before LOW, at most `limit`. */
export function buildRecommendations(overview: StatisticsOverview, limit = 5): Recommendation[] {
  const days = daysInRange(overview.from, overview.to);
  const products = overview.inventory.items.map((item) => productRecommendation(item, days)).filter((found) => found !== null);
  return [...products, ...categoryRecommendations(overview), ...marketCoverage(overview)]
    .sort((a, b) => PRIORITY_ORDER[a.priority] - PRIORITY_ORDER[b.priority])
    .slice(0, limit);
}
