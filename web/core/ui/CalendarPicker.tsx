import { CalendarDays, ChevronLeft, ChevronRight, X } from 'lucide-react';
import { useCallback, useEffect, useMemo, useRef, useState, type CSSProperties, type KeyboardEvent } from 'react';
import { createPortal } from 'react-dom';
import { localDateIso } from '../dates/localDateIso';
import { useOverlayLayer } from '../section/useOverlayLayer';
import { addDays, addMonths, dayOf, isoOf, monthGrid, parseIsoDay } from './calendarDays';
import { DATE_POPOVER_WIDTH, datePickerPosition } from './datePickerPosition';
import { useRepositionWhileOpen } from './useRepositionWhileOpen';

export interface DatePickerProps {
  value: string;
  onChange: (value: string) => void;
  min?: string;
  max?: string;
  placeholder?: string;
  clearable?: boolean;
  disabled?: boolean;
  id?: string;
  name?: string;
  'aria-label'?: string;
  'aria-invalid'?: boolean | 'true' | 'false';
  'aria-describedby'?: string;
  'data-field'?: string;
  className?: string;
  size?: 'md' | 'sm';
}

export interface CalendarPickerTexts {
  placeholder: string;
  clear: string;
  choose: string;
  previousMonth: string;
  nextMonth: string;
  previousYear: string;
  nextYear: string;
  chooseMonthYear: string;
  backToDays: string;
  today: string;
  clearAction: string;
}

interface CalendarPickerProps extends DatePickerProps {
  /** Every class of the trigger and the popover starts with it, so each application styles its own. */
  classPrefix: string;
  locale: string;
  texts: CalendarPickerTexts;
  /** Read from the trigger as the popover opens: what the popover, placed outside the application's root, carries over. */
  popoverStyle?: (trigger: HTMLElement) => CSSProperties;
}

// Spanish month names are lower case; only the first letter of the title is raised ("Julio de 2024").
const capitalizeFirst = (text: string) => text.charAt(0).toLocaleUpperCase() + text.slice(1);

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

/** A day button with its calendar popover: keyboard moves, bounds, clearing and a placement that stays in the window. */
export function CalendarPicker({
  value,
  onChange,
  min,
  max,
  placeholder,
  clearable,
  disabled,
  id,
  name,
  className,
  size = 'md',
  classPrefix,
  locale,
  texts,
  popoverStyle,
  ...aria
}: CalendarPickerProps) {
  const triggerRef = useRef<HTMLButtonElement>(null);
  const popoverRef = useRef<HTMLDivElement>(null);
  const [open, setOpen] = useState(false);
  const [view, setView] = useState<'days' | 'months'>('days');
  const [focused, setFocused] = useState(() => new Date());
  const [carried, setCarried] = useState<CSSProperties>({});
  const position = useRepositionWhileOpen(triggerRef, open, datePickerPosition);

  const selected = parseIsoDay(value);
  const selectedIso = selected ? isoOf(selected) : '';
  const today = localDateIso(new Date());
  const isDisabled = useCallback((iso: string) => (!!min && iso < min) || (!!max && iso > max), [min, max]);

  const formats = useMemo(
    () => ({
      value: new Intl.DateTimeFormat(locale, { month: 'short', day: 'numeric', year: 'numeric' }),
      title: new Intl.DateTimeFormat(locale, { month: 'long', year: 'numeric' }),
      dayName: new Intl.DateTimeFormat(locale, { weekday: 'long', month: 'long', day: 'numeric', year: 'numeric' }),
      weekdays: Array.from({ length: 7 }, (_, i) =>
        new Intl.DateTimeFormat(locale, { weekday: 'short' }).format(dayOf(2023, 0, 1 + i)).slice(0, 2),
      ),
      months: Array.from({ length: 12 }, (_, i) => new Intl.DateTimeFormat(locale, { month: 'short' }).format(dayOf(2023, i, 1))),
    }),
    [locale],
  );

  const show = () => {
    if (disabled) return;
    const start = selected ?? parseIsoDay(max && today > max ? max : today) ?? new Date();
    setFocused(start);
    setView('days');
    if (popoverStyle && triggerRef.current) setCarried(popoverStyle(triggerRef.current));
    setOpen(true);
  };

  const closeAndReturn = () => {
    setOpen(false);
    triggerRef.current?.focus();
  };

  const pick = (date: Date) => {
    const iso = isoOf(date);
    if (isDisabled(iso)) return;
    onChange(iso);
    closeAndReturn();
  };

  // Keyboard moves carry the focus with them while the days are shown.
  const shown = open && position !== null;
  useEffect(() => {
    if (!shown || view !== 'days') return;
    popoverRef.current?.querySelector<HTMLElement>(`[data-day="${isoOf(focused)}"]`)?.focus({ preventScroll: true });
  }, [shown, view, focused]);

  // On the overlay stack while open, and first to hear Escape (capture), so Escape closes the picker and
  // not the dialog around it, also before the focus has reached a day.
  const onTopmostEscape = useOverlayLayer(open, open ? closeAndReturn : undefined);
  useEffect(() => {
    if (!onTopmostEscape) return;
    const onKeyDown = (event: globalThis.KeyboardEvent) => {
      if (event.key !== 'Escape') return;
      event.stopPropagation();
      onTopmostEscape();
    };
    document.addEventListener('keydown', onKeyDown, true);
    return () => document.removeEventListener('keydown', onKeyDown, true);
  }, [onTopmostEscape]);

  useEffect(() => {
    if (!open) return;
    const onMouseDown = (event: MouseEvent) => {
      const target = event.target as Node;
      if (popoverRef.current?.contains(target) || triggerRef.current?.contains(target)) return;
      setOpen(false);
    };
    document.addEventListener('mousedown', onMouseDown);
    return () => document.removeEventListener('mousedown', onMouseDown);
  }, [open]);

  const onGridKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    if (event.key === 'Enter' || event.key === ' ') {
      event.preventDefault();
      pick(focused);
      return;
    }
    const move = GRID_KEYS[event.key];
    if (!move) return;
    event.preventDefault();
    setFocused(move(focused, event.shiftKey));
  };

  const triggerClasses = [`${classPrefix}-trigger`, `${classPrefix}-trigger--${size}`, open ? 'is-open' : '', className ?? ''].filter(Boolean).join(' ');
  const days = monthGrid(focused);
  const weeks = Array.from({ length: 6 }, (_, week) => days.slice(week * 7, week * 7 + 7));

  return (
    <>
      <button
        ref={triggerRef}
        type="button"
        id={id}
        className={triggerClasses}
        disabled={disabled}
        aria-haspopup="dialog"
        aria-expanded={open}
        {...aria}
        onClick={() => (open ? setOpen(false) : show())}
        onKeyDown={(event) => {
          if (event.key === 'ArrowDown' && !open) {
            event.preventDefault();
            show();
          }
        }}
      >
        <CalendarDays className={`${classPrefix}-icon`} size={15} aria-hidden="true" />
        {selected ? (
          <span className={`${classPrefix}-value`}>{formats.value.format(selected)}</span>
        ) : (
          <span className={`${classPrefix}-placeholder`}>{placeholder ?? texts.placeholder}</span>
        )}
        {clearable && selected && !disabled && (
          <span
            role="button"
            tabIndex={-1}
            aria-label={texts.clear}
            className={`${classPrefix}-clear`}
            onClick={(event) => {
              event.stopPropagation();
              onChange('');
            }}
          >
            <X size={13} aria-hidden="true" />
          </span>
        )}
      </button>
      {name && <input type="hidden" name={name} value={value} />}
      {open &&
        position &&
        createPortal(
          <div
            ref={popoverRef}
            role="dialog"
            aria-label={texts.choose}
            className={`${classPrefix}-popover`}
            style={{ ...carried, top: position.top, left: position.left, width: DATE_POPOVER_WIDTH }}
          >
            <div className={`${classPrefix}-header`}>
              <button
                type="button"
                className={`${classPrefix}-nav`}
                aria-label={view === 'days' ? texts.previousMonth : texts.previousYear}
                onClick={() => setFocused(addMonths(focused, view === 'days' ? -1 : -12))}
              >
                <ChevronLeft size={16} aria-hidden="true" />
              </button>
              <button
                type="button"
                className={`${classPrefix}-title`}
                aria-label={view === 'days' ? texts.chooseMonthYear : texts.backToDays}
                onClick={() => setView(view === 'days' ? 'months' : 'days')}
              >
                {view === 'days' ? capitalizeFirst(formats.title.format(focused)) : focused.getFullYear()}
              </button>
              <button
                type="button"
                className={`${classPrefix}-nav`}
                aria-label={view === 'days' ? texts.nextMonth : texts.nextYear}
                onClick={() => setFocused(addMonths(focused, view === 'days' ? 1 : 12))}
              >
                <ChevronRight size={16} aria-hidden="true" />
              </button>
            </div>
            {view === 'days' ? (
              <>
                <div className={`${classPrefix}-weekdays`} aria-hidden="true">
                  {formats.weekdays.map((weekday) => (
                    <span key={weekday}>{weekday}</span>
                  ))}
                </div>
                <div className={`${classPrefix}-grid`} role="grid" onKeyDown={onGridKeyDown}>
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
                              onClick={() => pick(day)}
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
            ) : (
              <div className={`${classPrefix}-months`}>
                {formats.months.map((month, index) => {
                  const classes = [
                    `${classPrefix}-month`,
                    selected && selected.getFullYear() === focused.getFullYear() && selected.getMonth() === index ? 'is-selected' : '',
                    focused.getMonth() === index ? 'is-focus' : '',
                  ].filter(Boolean);
                  return (
                    <button
                      key={month}
                      type="button"
                      className={classes.join(' ')}
                      onClick={() => {
                        setFocused(addMonths(focused, index - focused.getMonth()));
                        setView('days');
                      }}
                    >
                      {month}
                    </button>
                  );
                })}
              </div>
            )}
            <div className={`${classPrefix}-footer`}>
              <button type="button" disabled={isDisabled(today)} onClick={() => pick(parseIsoDay(today)!)}>
                {texts.today}
              </button>
              {clearable && (
                <button
                  type="button"
                  onClick={() => {
                    onChange('');
                    closeAndReturn();
                  }}
                >
                  {texts.clearAction}
                </button>
              )}
            </div>
          </div>,
          document.body,
        )}
    </>
  );
}
