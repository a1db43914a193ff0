import { localeDateFormat } from '../../../core/i18n/localeFormat';

const shortDate = localeDateFormat({ month: 'short', day: 'numeric', year: 'numeric' });
const shortMoment = localeDateFormat({ month: 'short', day: 'numeric', hour: 'numeric', minute: '2-digit' });

/** A ten-character day is read as local noon of that day, so no zone moves it to the day before. */
export function formatReturnDate(value: string): string {
  if (!value) return '';
  const date = value.length === 10 ? new Date(`${value}T12:00:00`) : new Date(value);
  if (Number.isNaN(date.getTime())) return value;
  return shortDate(date);
}

/** History and refund moments: no year. */
export function formatReturnMoment(value: string): string {
  const date = new Date(value);
  if (Number.isNaN(date.getTime())) return value;
  return shortMoment(date);
}
