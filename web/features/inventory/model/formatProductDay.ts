import { zonedDateFormat } from '../../../core/i18n/localeFormat';
import { isBareDay } from './isBareDay';
import { parseProductTimestamp } from './parseProductTimestamp';

export const PRODUCT_DAY_FORMAT: Intl.DateTimeFormatOptions = { month: 'short', day: 'numeric', year: 'numeric' };

const productDay = zonedDateFormat(PRODUCT_DAY_FORMAT);

/** The day only, for either kind of stored text; unreadable text is shown as stored. */
export function formatProductDay(text: string, timeZone?: string): string {
  const date = parseProductTimestamp(text);
  if (!date) return text;
  // A bare day was read at local noon: any other zone could move it.
  return productDay(date, isBareDay(text) ? undefined : timeZone);
}
