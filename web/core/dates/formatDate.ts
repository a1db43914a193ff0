import { BUSINESS_TIME_ZONE } from './businessTimeZone';
import { dateOnlyParts } from './dateOnly';
import { parseDateValue } from './parseDateValue';

const DEFAULT_OPTIONS: Intl.DateTimeFormatOptions = { year: 'numeric', month: 'long', day: 'numeric' };

/** A calendar day for people: date-only texts as written, moments as their day in Eastern time. */
export function formatDate(value: unknown, options: Intl.DateTimeFormatOptions = DEFAULT_OPTIONS): string {
  const date = parseDateValue(value);
  if (!date) return '';
  if (dateOnlyParts(value)) {
    const { timeZone: _ignored, ...local } = options;
    return new Intl.DateTimeFormat('en-US', local).format(date);
  }
  return new Intl.DateTimeFormat('en-US', { ...options, timeZone: BUSINESS_TIME_ZONE }).format(date);
}
