import { parseNaiveDate } from '../../../core/dates/parseNaiveDate';

const DATE_ONLY = /^\d{4}-\d{2}-\d{2}$/;

/** A "YYYY-MM-DD" text is that day at 00:00 local time; any other text is a timestamp. */
export function parseRepDate(text: string): Date {
  return DATE_ONLY.test(text) ? parseNaiveDate(text) : new Date(text);
}

/** "YYYY-MM-01" of the date's local month. */
export function repMonthKey(date: Date): string {
  return `${date.getFullYear()}-${String(date.getMonth() + 1).padStart(2, '0')}-01`;
}

export function isInRange(text: string, start: Date, end: Date): boolean {
  const at = parseRepDate(text).getTime();
  return at >= start.getTime() && at <= end.getTime();
}
