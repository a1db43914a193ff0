import { roundCents } from '../../../core/money/roundCents';
import { isRevenueRow, type LegacyInvoiceRow } from '../../invoices/index';
import type { RevenuePoint } from '../model/RevenuePoint';

const revenueOf = (row: LegacyInvoiceRow): number => row.revenue ?? row.total;

/** Daily revenue of the sales among the rows, oldest day first, each day rounded to cents. */
export function revenueSeries(rows: readonly LegacyInvoiceRow[]): RevenuePoint[] {
  const days = new Map<string, number>();
  for (const row of rows.filter(isRevenueRow)) {
    const day = row.invoiceDate.slice(0, 10);
    days.set(day, (days.get(day) ?? 0) + revenueOf(row));
  }
  return [...days.keys()].sort().map((date) => ({ date, value: roundCents(days.get(date)!) }));
}

export interface MonthRevenue {
  revenue: number;
  invoices: number;
}

/** The revenue and the number of the sales dated in the month "YYYY-MM". */
export function monthRevenue(rows: readonly LegacyInvoiceRow[], month: string): MonthRevenue {
  const sales = rows.filter((row) => isRevenueRow(row) && row.invoiceDate.startsWith(month));
  return { revenue: sales.reduce((sum, row) => sum + revenueOf(row), 0), invoices: sales.length };
}
