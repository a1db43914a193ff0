import type { ReturnFilters } from '../model/ReturnFilters';
import type { ReturnRecord } from '../model/ReturnRecord';
import { returnValue } from './returnValue';

const byText = (a: string, b: string) => (a < b ? -1 : a > b ? 1 : 0);

const SORTS: Record<ReturnFilters['sort'], (a: ReturnRecord, b: ReturnRecord) => number> = {
  value: (a, b) => returnValue(b) - returnValue(a),
  oldest: (a, b) => byText(a.createdAt, b.createdAt),
  newest: (a, b) => byText(b.createdAt, a.createdAt),
};

const searchText = (record: ReturnRecord) =>
  [record.number, record.invoiceNumber, record.customerName, record.productName, record.productId].join(' ').toLowerCase();

/** Resolution, reason and search, then the sort; the stage is applied by the caller after counting. */
export function filterReturns(returns: readonly ReturnRecord[], filters: ReturnFilters): ReturnRecord[] {
  const query = filters.query.trim().toLowerCase();
  const kept = returns.filter(
    (record) =>
      (filters.resolution === 'all' || record.resolution === filters.resolution) &&
      (filters.reason === 'all' || record.reason === filters.reason) &&
      (query === '' || searchText(record).includes(query)),
  );
  return kept.sort(SORTS[filters.sort] ?? SORTS.newest);
}
