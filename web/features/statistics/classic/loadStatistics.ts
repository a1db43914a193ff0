import { classicGet } from '../../../core/classic/classicMethods';
import { API_ENDPOINTS } from '../../../core/api/endpoints';
import { businessDateIso } from '../../../core/dates/businessDateIso';
import type { RevenueTrend, StatisticsInvoice, StatisticsProduct } from './statisticsRecords';

const TREND_DAYS = 30;
const INVOICE_LIMIT = 200;

export interface StatisticsData {
  products: StatisticsProduct[];
  invoices: StatisticsInvoice[];
  trend: RevenueTrend | null;
}

/** The 30 calendar days up to now, as New York business days. */
export function trendRange(now: Date = new Date()) {
  const start = new Date(now);
  start.setDate(start.getDate() - TREND_DAYS);
  return { start_date: businessDateIso(start), end_date: businessDateIso(now) };
}

export const fetchRevenueTrend = (now?: Date) => classicGet<RevenueTrend>(API_ENDPOINTS.statistics.revenueTrend, trendRange(now));

/** The three reads at once, each falling back on its own; an answer of another shape fails the whole load. */
export async function loadStatistics(now: Date = new Date()): Promise<StatisticsData> {
  const [productAnswer, invoiceAnswer, trend] = await Promise.all([
    classicGet<{ products?: StatisticsProduct[] }>(API_ENDPOINTS.products.list).catch(() => ({ products: [] })),
    classicGet<{ invoices?: StatisticsInvoice[] }>(API_ENDPOINTS.invoices.list, { limit: INVOICE_LIMIT }).catch(() => ({ invoices: [] })),
    fetchRevenueTrend(now).catch(() => null),
  ]);
  return { products: productAnswer.products ?? [], invoices: invoiceAnswer.invoices ?? [], trend };
}
