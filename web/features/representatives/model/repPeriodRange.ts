import type { RepPeriod } from './repPeriods';

export interface RepRange {
  start: Date;
  end: Date;
}

export function repPeriodRange(period: RepPeriod, now: Date = new Date()): RepRange {
  const end = new Date(now.getFullYear(), now.getMonth(), now.getDate(), 23, 59, 59, 999);
  const year = now.getFullYear();
  const month = now.getMonth();
  const starts: Record<RepPeriod, () => Date> = {
    month: () => new Date(year, month, 1),
    '30d': () => new Date(year, month, now.getDate() - 29),
    quarter: () => new Date(year, month - (month % 3), 1),
    year: () => new Date(year, 0, 1),
  };
  return { start: starts[period](), end };
}

/** The 1st of every month from the period's start month up to now. */
export function repPeriodMonths(period: RepPeriod, now: Date = new Date()): Date[] {
  const { start } = repPeriodRange(period, now);
  const months: Date[] = [];
  for (let month = new Date(start.getFullYear(), start.getMonth(), 1); month <= now; month = new Date(month.getFullYear(), month.getMonth() + 1, 1))
    months.push(month);
  return months;
}
