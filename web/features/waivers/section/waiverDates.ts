import { BUSINESS_TIME_ZONE } from '../../../core/dates/businessTimeZone';
import { currentLocale } from '../../../core/i18n/moduleLanguage';

/**
 * A date format of the interface locale in the business's zone. Making a zoned formatter costs far more
 * than using one, and a table of 2,000 waivers formats 4,000 dates: one formatter per locale is kept.
 */
function format(options: Intl.DateTimeFormatOptions): (value: string) => string {
  const byLocale = new Map<string, Intl.DateTimeFormat>();
  return (value) => {
    const date = new Date(value);
    if (Number.isNaN(date.getTime())) return '';
    const locale = currentLocale();
    let formatter = byLocale.get(locale);
    if (!formatter) {
      formatter = new Intl.DateTimeFormat(locale, { ...options, timeZone: BUSINESS_TIME_ZONE });
      byLocale.set(locale, formatter);
    }
    return formatter.format(date);
  };
}

/** "Mar 5, 2026" in the interface language, as the business's day. */
export const waiverShortDate = format({ month: 'short', day: 'numeric', year: 'numeric' });

/** "Mar 5, 4:10 PM": the drawer's signing time and its history. */
export const waiverShortDateTime = format({ month: 'short', day: 'numeric', hour: 'numeric', minute: '2-digit' });
