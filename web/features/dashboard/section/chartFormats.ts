import { parseDateValue } from '../../../core/dates/parseDateValue';
import { currentLocale } from '../../../core/i18n/moduleLanguage';

/** The axis's amounts: compact US dollars, at most one decimal ("$2.5K"). */
export const compactUsd = (amount: number) =>
  new Intl.NumberFormat(currentLocale(), { style: 'currency', currency: 'USD', notation: 'compact', maximumFractionDigits: 1 }).format(amount);

const dayFormat = (options: Intl.DateTimeFormatOptions) => (date: string) => {
  const day = parseDateValue(date);
  return day ? new Intl.DateTimeFormat(currentLocale(), options).format(day) : date;
};

/** "Mar 15" under the chart. */
export const shortDay = dayFormat({ month: 'short', day: 'numeric' });
/** "Mar 15, 2026" in the tooltip. */
export const shortDayWithYear = dayFormat({ month: 'short', day: 'numeric', year: 'numeric' });
