import { currentLocale } from './moduleLanguage';

/**
 * Formats in the suite's current locale with one formatter kept per locale: making an Intl formatter costs far
 * more than using one, and a table of thousands of rows formats a value or two on each.
 */
function perLocale<Formatter>(make: (locale: string) => Formatter): () => Formatter {
  const byLocale = new Map<string, Formatter>();
  return () => {
    const locale = currentLocale();
    let formatter = byLocale.get(locale);
    if (!formatter) {
      formatter = make(locale);
      byLocale.set(locale, formatter);
    }
    return formatter;
  };
}

export function localeDateFormat(options: Intl.DateTimeFormatOptions): (date: Date) => string {
  const formatter = perLocale((locale) => new Intl.DateTimeFormat(locale, options));
  return (date) => formatter().format(date);
}

/** As localeDateFormat, in a time zone given with each date (none: the device's), one formatter kept per zone. */
export function zonedDateFormat(options: Intl.DateTimeFormatOptions): (date: Date, timeZone?: string) => string {
  const byZone = new Map<string, (date: Date) => string>();
  return (date, timeZone) => {
    const key = timeZone ?? '';
    let format = byZone.get(key);
    if (!format) {
      format = localeDateFormat({ ...options, timeZone });
      byZone.set(key, format);
    }
    return format(date);
  };
}

export function localeNumberFormat(options?: Intl.NumberFormatOptions): (value: number) => string {
  const formatter = perLocale((locale) => new Intl.NumberFormat(locale, options));
  return (value) => formatter().format(value);
}
