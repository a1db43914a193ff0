import type { InvoiceFilters } from './InvoiceFilters';

/** Local midnight of the period's first day; none for all time. "30d" counts today as the 30th day. */
export function invoicePeriodStart(period: InvoiceFilters['period'], now: Date = new Date()): Date | null {
  const year = now.getFullYear();
  const month = now.getMonth();
  switch (period) {
    case 'month':
      return new Date(year, month, 1);
    case '30d':
      return new Date(year, month, now.getDate() - 29);
    case 'quarter':
      return new Date(year, month - (month % 3), 1);
    case 'year':
      return new Date(year, 0, 1);
    default:
      return null;
  }
}
