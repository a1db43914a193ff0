import { BUSINESS_TIME_ZONE } from '../../../core/dates/businessTimeZone';
import { currentLocale } from '../../../core/i18n/moduleLanguage';

const format = (options: Intl.DateTimeFormatOptions) => (value: string) => {
  const date = new Date(value);
  return Number.isNaN(date.getTime()) ? '' : new Intl.DateTimeFormat(currentLocale(), { ...options, timeZone: BUSINESS_TIME_ZONE }).format(date);
};

/** "Mar 5, 2026" in the interface language, as the business's day. */
export const waiverShortDate = format({ month: 'short', day: 'numeric', year: 'numeric' });

/** "Mar 5, 4:10 PM": the drawer's signing time and its history. */
export const waiverShortDateTime = format({ month: 'short', day: 'numeric', hour: 'numeric', minute: '2-digit' });
