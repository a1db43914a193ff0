import type { RepPerformance } from './RepActivity';

export const REP_PERFORMANCE_FILTERS = ['all', 'on-track', 'behind', 'no-sales'] as const;

export type RepPerformanceFilter = (typeof REP_PERFORMANCE_FILTERS)[number];

/** A representative without target is neither on track nor behind. */
export function matchesPerformanceFilter(metrics: RepPerformance, filter: string): boolean {
  if (filter === 'no-sales') return metrics.invoiceCount === 0;
  if (filter === 'on-track') return metrics.attainment !== null && metrics.attainment >= 1;
  if (filter === 'behind') return metrics.attainment !== null && metrics.attainment < 1;
  return true;
}
