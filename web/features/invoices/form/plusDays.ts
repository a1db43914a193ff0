import { addDays, isoOf, parseIsoDay } from '../../../core/ui/calendarDays';

/** A "YYYY-MM-DD" day moved by whole calendar days. */
export function plusDays(day: string, days: number): string {
  const parsed = parseIsoDay(day);
  return parsed ? isoOf(addDays(parsed, days)) : '';
}
