import type { Representative } from '../model/Representative';
import type { RepActivity } from '../model/RepActivity';
import { matchesPerformanceFilter, type RepPerformanceFilter } from '../model/matchesPerformanceFilter';
import { repPerformance } from '../model/repPerformance';
import type { RepPeriod } from '../model/repPeriods';
import type { RepresentativeRow } from '../model/representativesCsv';

export const REP_SORTS = ['sales', 'attainment', 'name', 'recent'] as const;
export type RepSort = (typeof REP_SORTS)[number];
export type RepTab = 'all' | 'Active' | 'Inactive';

export interface RepQuery {
  tab: RepTab;
  period: RepPeriod;
  search: string;
  role: string;
  performance: RepPerformanceFilter;
  sort: RepSort;
}

export const DEFAULT_REP_QUERY: RepQuery = { tab: 'Active', period: 'month', search: '', role: 'all', performance: 'all', sort: 'sales' };

export function representativeRows(representatives: readonly Representative[], activity: RepActivity, period: RepPeriod, now: Date = new Date()): RepresentativeRow[] {
  return representatives.map((representative) => ({ representative, metrics: repPerformance(representative, activity, period, now) }));
}

const ORDERS: Record<RepSort, (locale: string) => (a: RepresentativeRow, b: RepresentativeRow) => number> = {
  name: (locale) => (a, b) => a.representative.name.localeCompare(b.representative.name, locale),
  recent: () => (a, b) => (a.representative.createdAt < b.representative.createdAt ? 1 : a.representative.createdAt > b.representative.createdAt ? -1 : 0),
  attainment: () => (a, b) => (b.metrics.attainment ?? -1) - (a.metrics.attainment ?? -1),
  sales: () => (a, b) => b.metrics.sales - a.metrics.sales,
};

/** The rows the tab, role, performance and search keep, in the chosen order. */
export function shownRows(rows: readonly RepresentativeRow[], query: RepQuery, locale: string): RepresentativeRow[] {
  const needle = query.search.trim().toLowerCase();
  return rows
    .filter(({ representative: r, metrics }) => {
      if (query.tab !== 'all' && r.status !== query.tab) return false;
      if (query.role !== 'all' && r.role !== query.role) return false;
      if (!matchesPerformanceFilter(metrics, query.performance)) return false;
      return needle === '' || [r.name, r.email, r.phone].join(' ').toLowerCase().includes(needle);
    })
    .sort(ORDERS[query.sort](locale));
}

export interface TeamFigures {
  sales: number;
  invoiceCount: number;
  /** Of the active representatives; none when they have no targets. */
  attainment: { sales: number; target: number } | null;
  commission: number;
  top: RepresentativeRow | null;
}

/** Over every representative whatever the filters; the attainment over the active ones only. */
export function teamFigures(rows: readonly RepresentativeRow[]): TeamFigures {
  const active = rows.filter((row) => row.representative.status === 'Active');
  const target = active.reduce((sum, row) => sum + row.metrics.target, 0);
  const top = rows.reduce<RepresentativeRow | null>((best, row) => (best === null || row.metrics.sales > best.metrics.sales ? row : best), null);
  return {
    sales: rows.reduce((sum, row) => sum + row.metrics.sales, 0),
    invoiceCount: rows.reduce((sum, row) => sum + row.metrics.invoiceCount, 0),
    attainment: target > 0 ? { sales: active.reduce((sum, row) => sum + row.metrics.sales, 0), target } : null,
    commission: rows.reduce((sum, row) => sum + row.metrics.commission, 0),
    top: top && top.metrics.sales > 0 ? top : null,
  };
}
