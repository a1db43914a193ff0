import { parseRepDate } from '../model/repDates';
import { repText } from '../model/repText';

const DAY_MS = 86_400_000;

/** How long ago the last sale was; a date without time is that day at 00:00, so today reads Today all day. */
export function repDaysAgo(date: string | null, now: Date = new Date()): string {
  if (date === null) return repText('daysAgo.noSales');
  const days = Math.floor((now.getTime() - parseRepDate(date).getTime()) / DAY_MS);
  if (days <= 0) return repText('daysAgo.today');
  if (days === 1) return repText('daysAgo.yesterday');
  return repText('daysAgo.days', { count: days });
}
