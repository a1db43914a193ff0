import { localDateIso } from '../dates/localDateIso';
import { parseDateValue } from '../dates/parseDateValue';

/** Calendar arithmetic on local days, kept at noon so a daylight-saving change cannot shift the day. */
export const dayOf = (year: number, month: number, day: number) => new Date(year, month, day, 12);

export function parseIsoDay(text: string): Date | null {
  return /^\d{4}-\d{2}-\d{2}$/.test(text) ? parseDateValue(text) : null;
}

export const isoOf = (date: Date) => localDateIso(date);

export const addDays = (date: Date, days: number) => dayOf(date.getFullYear(), date.getMonth(), date.getDate() + days);

/** Keeps the day of the month, clamped to the target month's length (31 January + 1 month = end of February). */
export function addMonths(date: Date, months: number): Date {
  const target = dayOf(date.getFullYear(), date.getMonth() + months, 1);
  const length = dayOf(target.getFullYear(), target.getMonth() + 1, 0).getDate();
  return dayOf(target.getFullYear(), target.getMonth(), Math.min(date.getDate(), length));
}

/** Six weeks from the Sunday on or before the first of the month. */
export function monthGrid(focused: Date): Date[] {
  const first = dayOf(focused.getFullYear(), focused.getMonth(), 1);
  const start = addDays(first, -first.getDay());
  return Array.from({ length: 42 }, (_, index) => addDays(start, index));
}
