import { localeDateFormat } from '../../../core/i18n/localeFormat';

const shortMoment = localeDateFormat({ month: 'short', day: 'numeric', hour: 'numeric', minute: '2-digit' });

/** Short month, day, hour and two-digit minute in the language shown now. */
export function formatTransitTime(time: string): string {
  const date = new Date(time);
  if (Number.isNaN(date.getTime())) return time;
  return shortMoment(date);
}
