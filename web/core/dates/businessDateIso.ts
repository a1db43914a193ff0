import { BUSINESS_TIME_ZONE } from './businessTimeZone';

const DAY_FORMAT = new Intl.DateTimeFormat('en-US', {
  timeZone: BUSINESS_TIME_ZONE,
  year: 'numeric',
  month: '2-digit',
  day: '2-digit',
});

/** The Eastern-time calendar day of a moment as YYYY-MM-DD; empty for an invalid date. */
export function businessDateIso(date: Date): string {
  if (!(date instanceof Date) || Number.isNaN(date.getTime())) return '';
  const parts = DAY_FORMAT.formatToParts(date);
  const part = (type: Intl.DateTimeFormatPartTypes) => parts.find((p) => p.type === type)?.value ?? '';
  return `${part('year')}-${part('month')}-${part('day')}`;
}
