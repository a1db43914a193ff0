import { BUSINESS_TIME_ZONE } from '../../../core/dates/businessTimeZone';
import { localeDateFormat } from '../../../core/i18n/localeFormat';

/** A date format of the interface locale in the business's zone; an unreadable date shows nothing. */
function format(options: Intl.DateTimeFormatOptions): (value: string) => string {
  const formatDate = localeDateFormat({ ...options, timeZone: BUSINESS_TIME_ZONE });
  return (value) => {
    const date = new Date(value);
    return Number.isNaN(date.getTime()) ? '' : formatDate(date);
  };
}

/** "Mar 5, 2026" in the interface language, as the business's day. */
export const waiverShortDate = format({ month: 'short', day: 'numeric', year: 'numeric' });

/** "Mar 5, 4:10 PM": the drawer's signing time and its history. */
export const waiverShortDateTime = format({ month: 'short', day: 'numeric', hour: 'numeric', minute: '2-digit' });
