import { translate } from '../../../core/i18n/translate';
import type { StockRiskStatus } from '../model/StatisticsOverview';
import { PERIOD_LABEL_KEYS, type StatisticsPeriod } from '../model/statisticsPeriods';
import type { RecommendationPriority } from './Recommendation';

const STATUS_KEYS: Readonly<Record<StockRiskStatus, string>> = {
  'Low stock': 'lowStock',
  'High demand': 'highDemand',
  'Slow moving': 'slowMoving',
  Healthy: 'healthy',
};

export const riskStatusLabel = (status: StockRiskStatus) => translate('statistics', `risk.status.${STATUS_KEYS[status]}`);

export const riskStatusDetail = (status: StockRiskStatus) => translate('statistics', `risk.detail.${STATUS_KEYS[status]}`);

export const priorityLabel = (priority: RecommendationPriority) => translate('statistics', `priority.${priority.toLowerCase()}`);

export const periodLabel = (period: StatisticsPeriod) => translate('statistics', PERIOD_LABEL_KEYS[period]);
