import { CalendarDays, ChevronLeft, ChevronRight, X } from 'lucide-react';
import { useCallback, useEffect, useMemo, useRef, useState, type KeyboardEvent } from 'react';
import { createPortal } from 'react-dom';
import { localDateIso } from '../dates/localDateIso';
import { useT } from '../i18n/useT';
import { addDays, addMonths, dayOf, isoOf, monthGrid, parseIsoDay } from './calendarDays';
import { DATE_POPOVER_WIDTH, datePickerPosition } from './datePickerPosition';
import { useRepositionWhileOpen } from './useRepositionWhileOpen';

interface DatePickerProps {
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

export function DatePicker({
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
  ...aria
}: DatePickerProps) {
  const { t, locale } = useT('common');
  const triggerRef = useRef<HTMLButtonElement>(null);
  const popoverRef = useRef<HTMLDivElement>(null);
  const [open, setOpen] = useState(false);
  const [view, setView] = useState<'days' | 'months'>('days');
  const [focused, setFocused] = useState(() => new Date());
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

  const triggerClasses = ['inv-dp-trigger', `inv-dp-trigger--${size}`, open ? 'is-open' : '', className ?? ''].filter(Boolean).join(' ');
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
        <CalendarDays className="inv-dp-icon" size={15} aria-hidden="true" />
        {selected ? (
          <span className="inv-dp-value">{formats.value.format(selected)}</span>
        ) : (
          <span className="inv-dp-placeholder">{placeholder ?? t('datePicker.placeholder')}</span>
        )}
        {clearable && selected && !disabled && (
          <span
            role="button"
            tabIndex={-1}
            aria-label={t('datePicker.clear')}
            className="inv-dp-clear"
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
            aria-label={t('datePicker.choose')}
            className="inv-dp-popover"
            style={{ top: position.top, left: position.left, width: DATE_POPOVER_WIDTH }}
            onKeyDown={(event) => {
              if (event.key !== 'Escape') return;
              event.stopPropagation();
              closeAndReturn();
            }}
          >
            <div className="inv-dp-header">
              <button
                type="button"
                className="inv-dp-nav"
                aria-label={t(view === 'days' ? 'datePicker.previousMonth' : 'datePicker.previousYear')}
                onClick={() => setFocused(addMonths(focused, view === 'days' ? -1 : -12))}
              >
                <ChevronLeft size={16} aria-hidden="true" />
              </button>
              <button
                type="button"
                className="inv-dp-title"
                aria-label={t(view === 'days' ? 'datePicker.chooseMonthYear' : 'datePicker.backToDays')}
                onClick={() => setView(view === 'days' ? 'months' : 'days')}
              >
                {view === 'days' ? capitalizeFirst(formats.title.format(focused)) : focused.getFullYear()}
              </button>
              <button
                type="button"
                className="inv-dp-nav"
                aria-label={t(view === 'days' ? 'datePicker.nextMonth' : 'datePicker.nextYear')}
                onClick={() => setFocused(addMonths(focused, view === 'days' ? 1 : 12))}
              >
                <ChevronRight size={16} aria-hidden="true" />
              </button>
            </div>
            {view === 'days' ? (
              <>
                <div className="inv-dp-weekdays" aria-hidden="true">
                  {formats.weekdays.map((weekday) => (
                    <span key={weekday}>{weekday}</span>
                  ))}
                </div>
                <div className="inv-dp-grid" role="grid" onKeyDown={onGridKeyDown}>
                  {weeks.map((week) => (
                    <div role="row" key={isoOf(week[0])} className="inv-dp-week">
                      {week.map((day) => {
                        const iso = isoOf(day);
                        const classes = [
                          'inv-dp-day',
                          day.getMonth() !== focused.getMonth() ? 'is-outside' : '',
                          iso === today ? 'is-today' : '',
                          iso === selectedIso ? 'is-selected' : '',
                        ].filter(Boolean);
                        return (
                          <span role="gridcell" key={iso} className="inv-dp-cell">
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
              <div className="inv-dp-months">
                {formats.months.map((month, index) => {
                  const classes = [
                    'inv-dp-month',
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
            <div className="inv-dp-footer">
              <button type="button" disabled={isDisabled(today)} onClick={() => pick(parseIsoDay(today)!)}>
                {t('datePicker.today')}
              </button>
              {clearable && (
                <button
                  type="button"
                  onClick={() => {
                    onChange('');
                    closeAndReturn();
                  }}
                >
                  {t('datePicker.clearAction')}
                </button>
              )}
            </div>
          </div>,
          document.body,
        )}
    </>
  );
}
