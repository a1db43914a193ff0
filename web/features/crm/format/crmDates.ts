import { localDateIso } from '../../../core/dates/localDateIso';
import type { CrmTimestamp } from '../model/crmRecords';

const SHORT_DATE = new Intl.DateTimeFormat('en-US', { month: 'short', day: 'numeric' });
const TIME = new Intl.DateTimeFormat('en-US', { hour: 'numeric', minute: '2-digit', hour12: true });
const DAY_MS = 86_400_000;

export const crmShortDate = (timestamp: CrmTimestamp) => SHORT_DATE.format(new Date(timestamp));

export const crmTime = (timestamp: CrmTimestamp) => TIME.format(new Date(timestamp));

const midnight = (date: Date) => new Date(date.getFullYear(), date.getMonth(), date.getDate()).getTime();

/** Whole local days from today; the rounding absorbs the hour a daylight-saving change adds or takes. */
export const dayDiff = (timestamp: CrmTimestamp, now = new Date()) => Math.round((midnight(new Date(timestamp)) - midnight(now)) / DAY_MS);

export function dayText(timestamp: CrmTimestamp, now = new Date()): string {
  const days = dayDiff(timestamp, now);
  if (days === 0) return 'Today';
  if (days === 1) return 'Tomorrow';
  if (days === -1) return 'Yesterday';
  return days > 0 ? `In ${days} days` : `${-days} days ago`;
}

export const toDateInput = (timestamp: CrmTimestamp) => localDateIso(new Date(timestamp));

export function dateInputFromToday(days: number, now = new Date()): string {
  return localDateIso(new Date(now.getFullYear(), now.getMonth(), now.getDate() + days, 12));
}

/** A local day and time as a timestamp; noon when no time is given. */
export function dueFromInputs(date: string, time = ''): CrmTimestamp {
  const [year, month, day] = date.split('-').map(Number);
  const [hour, minute] = (time || '12:00').split(':').map(Number);
  return new Date(year, month - 1, day, hour, minute).toISOString();
}
