import { translate } from '../../../core/i18n/translate';
import { currentLocale } from '../../../core/i18n/moduleLanguage';
import { PRODUCT_DAY_FORMAT } from './formatProductDay';
import { isBareDay } from './isBareDay';
import { parseProductTimestamp } from './parseProductTimestamp';

/** A bare day shows as a date; a full timestamp adds the time in the given zone, else the device's. */
export function formatUpdatedAt(text: string, timeZone?: string): string {
  if (!text.trim()) return translate('inventory', 'updated.notRecorded');
  const date = parseProductTimestamp(text);
  if (!date) return text;
  const format: Intl.DateTimeFormatOptions = isBareDay(text)
    ? PRODUCT_DAY_FORMAT
    : { ...PRODUCT_DAY_FORMAT, hour: 'numeric', minute: '2-digit', timeZone };
  return new Intl.DateTimeFormat(currentLocale(), format).format(date);
}
