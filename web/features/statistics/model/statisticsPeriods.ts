import { addDays as addCalendarDays, dayOf, isoOf, parseIsoDay } from '../../../core/ui/calendarDays';

/** The period ids, which are also their English labels. */
export const STATISTICS_PERIODS = ['Last 30 days', 'Last 90 days', 'This year'] as const;

export type StatisticsPeriod = (typeof STATISTICS_PERIODS)[number];

export const DEFAULT_STATISTICS_PERIOD: StatisticsPeriod = 'Last 30 days';

/** The dictionary key of a period's label. */
export const PERIOD_LABEL_KEYS: Readonly<Record<StatisticsPeriod, string>> = {
  'Last 30 days': 'period.last30',
  'Last 90 days': 'period.last90',
  'This year': 'period.thisYear',
};

const DAY_MS = 24 * 60 * 60 * 1000;

const noonOf = (date: string): Date => parseIsoDay(date) ?? new Date(NaN);

/** The local day n days away from a "YYYY-MM-DD" day. */
export function addDays(date: string, days: number): string {
  return isoOf(addCalendarDays(noonOf(date), days));
}

/** Both days included. */
export function daysInRange(from: string, to: string): number {
  return Math.round((noonOf(to).getTime() - noonOf(from).getTime()) / DAY_MS) + 1;
}

/** A period ending today, today included. */
export function periodRange(period: StatisticsPeriod, now: Date = new Date()): { from: string; to: string } {
  const today = isoOf(dayOf(now.getFullYear(), now.getMonth(), now.getDate()));
  if (period === 'This year') return { from: isoOf(dayOf(now.getFullYear(), 0, 1)), to: today };
  return { from: addDays(today, period === 'Last 30 days' ? -29 : -89), to: today };
}
