import { currentLocale } from '../../../core/i18n/moduleLanguage';

/** Short: abbreviated month, two-digit day, hour and minute; long: long date with short time. */
export function formatAuditDate(value: string | null, long = false): string {
  if (!value) return '';
  const date = new Date(value);
  if (Number.isNaN(date.getTime())) return value;
  const options: Intl.DateTimeFormatOptions = long
    ? { dateStyle: 'long', timeStyle: 'short' }
    : { month: 'short', day: '2-digit', hour: 'numeric', minute: '2-digit' };
  return new Intl.DateTimeFormat(currentLocale(), options).format(date);
}
