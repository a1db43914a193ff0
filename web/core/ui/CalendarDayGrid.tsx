import type { KeyboardEvent } from 'react';
import { addDays, addMonths, isoOf, monthGrid } from './calendarDays';
import type { CalendarFormats } from './useCalendarFormats';

interface Props {
  classPrefix: string;
  formats: CalendarFormats;
  focused: Date;
  today: string;
  selectedIso: string;
  isDisabled: (iso: string) => boolean;
  /** The focus moved by the arrow, page, Home and End keys. */
  onMove: (day: Date) => void;
  onPick: (day: Date) => void;
}

const GRID_KEYS: Record<string, (date: Date, shift: boolean) => Date> = {
  ArrowLeft: (d) => addDays(d, -1),
  ArrowRight: (d) => addDays(d, 1),
  ArrowUp: (d) => addDays(d, -7),
  ArrowDown: (d) => addDays(d, 7),
  PageUp: (d, shift) => addMonths(d, shift ? -12 : -1),
  PageDown: (d, shift) => addMonths(d, shift ? 12 : 1),
  Home: (d) => addDays(d, -d.getDay()),
  End: (d) => addDays(d, 6 - d.getDay()),
};

/** The weekday names and six weeks around the focused day's month, the focused day the one Tab stop. */
export function CalendarDayGrid({ classPrefix, formats, focused, today, selectedIso, isDisabled, onMove, onPick }: Props) {
  const onKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    if (event.key === 'Enter' || event.key === ' ') {
      event.preventDefault();
      onPick(focused);
      return;
    }
    const move = GRID_KEYS[event.key];
    if (!move) return;
    event.preventDefault();
    onMove(move(focused, event.shiftKey));
  };
  const days = monthGrid(focused);
  const weeks = Array.from({ length: 6 }, (_, week) => days.slice(week * 7, week * 7 + 7));
  return (
    <>
      <div className={`${classPrefix}-weekdays`} aria-hidden="true">
        {formats.weekdays.map((weekday) => (
          <span key={weekday}>{weekday}</span>
        ))}
      </div>
      <div className={`${classPrefix}-grid`} role="grid" onKeyDown={onKeyDown}>
        {weeks.map((week) => (
          <div role="row" key={isoOf(week[0])} className={`${classPrefix}-week`}>
            {week.map((day) => {
              const iso = isoOf(day);
              const classes = [
                `${classPrefix}-day`,
                day.getMonth() !== focused.getMonth() ? 'is-outside' : '',
                iso === today ? 'is-today' : '',
                iso === selectedIso ? 'is-selected' : '',
              ].filter(Boolean);
              return (
                <span role="gridcell" key={iso} className={`${classPrefix}-cell`}>
                  <button
                    type="button"
                    data-day={iso}
                    className={classes.join(' ')}
                    tabIndex={iso === isoOf(focused) ? 0 : -1}
                    disabled={isDisabled(iso)}
                    aria-selected={iso === selectedIso}
                    aria-label={formats.dayName.format(day)}
                    onClick={() => onPick(day)}
                  >
                    {day.getDate()}
                  </button>
                </span>
              );
            })}
          </div>
        ))}
      </div>
    </>
  );
}
