import { currentLocale } from '../../../core/i18n/moduleLanguage';
import type { RepActivity } from './RepActivity';
import { isInRange } from './repDates';
import { isCountedSale, returnNetValue, salesById } from './repSaleValues';

export interface RepTrendMonth {
  label: string;
  total: number;
}

/** Net sales less returns of each of the last months, oldest first; a month may be negative. */
export function repTrend(representativeId: string, activity: RepActivity, months = 6, now: Date = new Date()): RepTrendMonth[] {
  const byId = salesById(activity.sales);
  const sales = activity.sales.filter((sale) => sale.representativeId === representativeId && isCountedSale(sale));
  const returns = activity.returns.filter((line) => line.representativeId === representativeId);
  return Array.from({ length: months }, (_, index) => {
    const start = new Date(now.getFullYear(), now.getMonth() - (months - 1 - index), 1);
    const end = new Date(start.getFullYear(), start.getMonth() + 1, 0, 23, 59, 59, 999);
    const sold = sales.filter((sale) => isInRange(sale.invoiceDate, start, end)).reduce((total, sale) => total + sale.netTotal, 0);
    const returned = returns.filter((line) => isInRange(line.returnedAt, start, end)).reduce((total, line) => total + returnNetValue(line, byId), 0);
    return { label: start.toLocaleString(currentLocale(), { month: 'short' }), total: sold - returned };
  });
}
