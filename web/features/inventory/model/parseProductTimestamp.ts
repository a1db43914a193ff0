import { normalizeUtcTimestamp } from '../../../core/dates/normalizeUtcTimestamp';
import { isBareDay } from './isBareDay';

/** A bare day is read at local noon, so no time zone moves it to another day; zoneless timestamps are UTC. */
export function parseProductTimestamp(text: string): Date | undefined {
  const trimmed = text.trim();
  if (!trimmed) return undefined;
  let date: Date;
  if (isBareDay(trimmed)) {
    const [year, month, day] = trimmed.split('-').map(Number);
    date = new Date(year, month - 1, day, 12);
    // No rolling over: month 13 or day 45 is no day at all.
    if (date.getMonth() !== month - 1 || date.getDate() !== day) return undefined;
  } else {
    date = new Date(normalizeUtcTimestamp(trimmed));
  }
  return Number.isNaN(date.getTime()) ? undefined : date;
}
