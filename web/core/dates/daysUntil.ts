import { parseNaiveDate } from './parseNaiveDate';

const DAY_MS = 24 * 60 * 60 * 1000;

/** Whole calendar days from today to the day; rounding absorbs the hour a daylight-saving change adds or takes. */
export function daysUntil(text: string, now: Date = new Date()): number {
  const today = new Date(now.getFullYear(), now.getMonth(), now.getDate());
  return Math.round((parseNaiveDate(text).getTime() - today.getTime()) / DAY_MS);
}
