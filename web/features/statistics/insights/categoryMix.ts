import type { CategorySales, StatisticsOverview } from '../model/StatisticsOverview';
import { changePercent } from './changeFigures';

export interface CategoryMixEntry extends CategorySales {
  /** Per cent of all category sales, one decimal. */
  contribution: number;
  /** Per cent against the comparison period; null when it had no sales. */
  growth: number | null;
}

/** The categories that sold, in the overview's order, with their share and growth. */
export function categoryMix({ categories }: StatisticsOverview): CategoryMixEntry[] {
  const total = categories.reduce((sum, category) => sum + category.revenue, 0);
  return categories
    .filter((category) => category.revenue > 0)
    .map((category) => ({
      ...category,
      contribution: total === 0 ? 0 : Math.round((category.revenue / total) * 1000) / 10,
      growth: changePercent(category.revenue, category.previousRevenue),
    }));
}
