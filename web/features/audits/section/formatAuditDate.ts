import { localeDateFormat } from '../../../core/i18n/localeFormat';

const shortStamp = localeDateFormat({ month: 'short', day: '2-digit', hour: 'numeric', minute: '2-digit' });
const longStamp = localeDateFormat({ dateStyle: 'long', timeStyle: 'short' });

/** Short: abbreviated month, two-digit day, hour and minute; long: long date with short time. */
export function formatAuditDate(value: string | null, long = false): string {
  if (!value) return '';
  const date = new Date(value);
  if (Number.isNaN(date.getTime())) return value;
  return (long ? longStamp : shortStamp)(date);
}
