import type { StockRiskStatus } from '../model/StatisticsOverview';
import { HIGH_DEMAND_DAYS } from './statisticsLimits';

/** Urgency order of the attention list. */
export const STOCK_RISK_RANK: Readonly<Record<StockRiskStatus, number>> = {
  'Low stock': 0,
  'High demand': 1,
  'Slow moving': 2,
  Healthy: 3,
};

export function stockRiskClass(quantity: number, reorderPoint: number, unitsSold: number, daysOfCover: number | null): StockRiskStatus {
  if (quantity <= reorderPoint || quantity <= 0) return 'Low stock';
  if (daysOfCover !== null && daysOfCover < HIGH_DEMAND_DAYS) return 'High demand';
  if (unitsSold === 0) return 'Slow moving';
  return 'Healthy';
}
