import { CalendarDays, X } from 'lucide-react';
import { useCallback, useEffect, useRef, useState, type CSSProperties } from 'react';
import { createPortal } from 'react-dom';
import { localDateIso } from '../dates/localDateIso';
import type { DatePickerProps } from './DatePickerProps';
import { CalendarDayGrid } from './CalendarDayGrid';
import { addMonths, isoOf, parseIsoDay } from './calendarDays';
import { CalendarMonthGrid } from './CalendarMonthGrid';
import { CalendarNav } from './CalendarNav';
import { DATE_POPOVER_WIDTH, datePickerPosition } from './datePickerPosition';
import { useCalendarFormats } from './useCalendarFormats';
import { usePickerDismissal } from './usePickerDismissal';
import { useRepositionWhileOpen } from './useRepositionWhileOpen';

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

  const formats = useCalendarFormats(locale);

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

  usePickerDismissal(open, [popoverRef, triggerRef], closeAndReturn, () => setOpen(false));

  const triggerClasses = [`${classPrefix}-trigger`, `${classPrefix}-trigger--${size}`, open ? 'is-open' : '', className ?? ''].filter(Boolean).join(' ');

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
            <CalendarNav
              classPrefix={classPrefix}
              view={view}
              title={view === 'days' ? capitalizeFirst(formats.title.format(focused)) : String(focused.getFullYear())}
              texts={texts}
              onStep={(by) => setFocused(addMonths(focused, view === 'days' ? by : by * 12))}
              onToggleView={() => setView(view === 'days' ? 'months' : 'days')}
            />
            {view === 'days' ? (
              <CalendarDayGrid
                classPrefix={classPrefix}
                formats={formats}
                focused={focused}
                today={today}
                selectedIso={selectedIso}
                isDisabled={isDisabled}
                onMove={setFocused}
                onPick={pick}
              />
            ) : (
              <CalendarMonthGrid
                classPrefix={classPrefix}
                months={formats.months}
                focused={focused}
                selected={selected}
                onMonth={(index) => {
                  setFocused(addMonths(focused, index - focused.getMonth()));
                  setView('days');
                }}
              />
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
