import { useMemo } from 'react';
import { dayOf } from './calendarDays';

/** The calendar's date texts in a locale: the trigger's value, the month title, a day's name and the short weekdays and months. */
export function useCalendarFormats(locale: string) {
  return useMemo(
    () => ({
      value: new Intl.DateTimeFormat(locale, { month: 'short', day: 'numeric', year: 'numeric' }),
      title: new Intl.DateTimeFormat(locale, { month: 'long', year: 'numeric' }),
      dayName: new Intl.DateTimeFormat(locale, { weekday: 'long', month: 'long', day: 'numeric', year: 'numeric' }),
      weekdays: Array.from({ length: 7 }, (_, i) => new Intl.DateTimeFormat(locale, { weekday: 'short' }).format(dayOf(2023, 0, 1 + i)).slice(0, 2)),
      months: Array.from({ length: 12 }, (_, i) => new Intl.DateTimeFormat(locale, { month: 'short' }).format(dayOf(2023, i, 1))),
    }),
    [locale],
  );
}

export type CalendarFormats = ReturnType<typeof useCalendarFormats>;
