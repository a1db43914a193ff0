import { translate } from '../../../core/i18n/translate';
import { zonedDateFormat } from '../../../core/i18n/localeFormat';
import { PRODUCT_DAY_FORMAT } from './formatProductDay';
import { isBareDay } from './isBareDay';
import { parseProductTimestamp } from './parseProductTimestamp';

const bareDay = zonedDateFormat(PRODUCT_DAY_FORMAT);
const moment = zonedDateFormat({ ...PRODUCT_DAY_FORMAT, hour: 'numeric', minute: '2-digit' });

/** A bare day shows as a date; a full timestamp adds the time in the given zone, else the device's. */
export function formatUpdatedAt(text: string, timeZone?: string): string {
  if (!text.trim()) return translate('inventory', 'updated.notRecorded');
  const date = parseProductTimestamp(text);
  if (!date) return text;
  return isBareDay(text) ? bareDay(date) : moment(date, timeZone);
}
