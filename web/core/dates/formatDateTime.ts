import { BUSINESS_TIME_ZONE } from './businessTimeZone';
import { parseDateValue } from './parseDateValue';

const DEFAULT_OPTIONS: Intl.DateTimeFormatOptions = {
  year: 'numeric',
  month: 'short',
  day: 'numeric',
  hour: 'numeric',
  minute: '2-digit',
};

/** A moment in Eastern time unless the caller's options name another zone. */
export function formatDateTime(value: unknown, options: Intl.DateTimeFormatOptions = DEFAULT_OPTIONS): string {
  const date = parseDateValue(value);
  if (!date) return '';
  return new Intl.DateTimeFormat('en-US', { timeZone: BUSINESS_TIME_ZONE, ...options }).format(date);
}
