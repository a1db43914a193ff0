import { localDateIso } from '../../../core/dates/localDateIso';
import type { RevenuePoint } from '../model/RevenuePoint';

export interface RevenueWindow {
  /** One point per local day, the oldest first and today last. */
  current: RevenuePoint[];
  /** The revenue of the same number of days before the first point. */
  previousTotal: number;
}

/** The local day `back` days before now's, counted on the calendar, so a change of clocks never skips one. */
const dayBefore = (now: Date, back: number) => localDateIso(new Date(now.getFullYear(), now.getMonth(), now.getDate() - back));

export function revenueWindow(series: readonly RevenuePoint[], days: number, now: Date = new Date()): RevenueWindow {
  const byDate = new Map(series.map((point) => [point.date, point.value]));
  const current = Array.from({ length: days }, (_, index) => {
    const date = dayBefore(now, days - 1 - index);
    return { date, value: byDate.get(date) ?? 0 };
  });
  let previousTotal = 0;
  for (let back = days; back < 2 * days; back += 1) previousTotal += byDate.get(dayBefore(now, back)) ?? 0;
  return { current, previousTotal };
}
