import { parseNaiveDate } from '../../../core/dates/parseNaiveDate';
import { currentLocale } from '../../../core/i18n/moduleLanguage';

export function formatInvoiceDate(text: string): string {
  return new Intl.DateTimeFormat(currentLocale(), { month: 'short', day: 'numeric', year: 'numeric' }).format(parseNaiveDate(text));
}
