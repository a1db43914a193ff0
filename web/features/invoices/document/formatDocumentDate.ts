import { currentLocale } from '../../../core/i18n/moduleLanguage';

/**
 * A stored date as its own calendar day, "March 4, 2025" in the current locale. The day is read at 00:00 UTC
 * and written in UTC too, or every zone west of UTC would print the day before.
 */
export function formatDocumentDate(value: string): string {
  const day = value.slice(0, 10);
  const date = new Date(`${day}T00:00:00Z`);
  if (!day || Number.isNaN(date.getTime())) return '';
  return new Intl.DateTimeFormat(currentLocale(), { year: 'numeric', month: 'long', day: 'numeric', timeZone: 'UTC' }).format(date);
}
