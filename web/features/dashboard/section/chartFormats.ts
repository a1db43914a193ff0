import { parseDateValue } from '../../../core/dates/parseDateValue';
import { localeDateFormat, localeNumberFormat } from '../../../core/i18n/localeFormat';

/** The axis's amounts: compact US dollars, at most one decimal ("$2.5K"). */
export const compactUsd = localeNumberFormat({ style: 'currency', currency: 'USD', notation: 'compact', maximumFractionDigits: 1 });

const dayFormat = (options: Intl.DateTimeFormatOptions) => {
  const format = localeDateFormat(options);
  return (date: string) => {
    const day = parseDateValue(date);
    return day ? format(day) : date;
  };
};

/** "Mar 15" under the chart. */
export const shortDay = dayFormat({ month: 'short', day: 'numeric' });
/** "Mar 15, 2026" in the tooltip. */
export const shortDayWithYear = dayFormat({ month: 'short', day: 'numeric', year: 'numeric' });
