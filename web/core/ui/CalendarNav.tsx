import { ChevronLeft, ChevronRight } from 'lucide-react';

interface Props {
  classPrefix: string;
  view: 'days' | 'months';
  title: string;
  texts: { previousMonth: string; nextMonth: string; previousYear: string; nextYear: string; chooseMonthYear: string; backToDays: string };
  /** One back (-1) or on (1): a month over the days, a year over the months. */
  onStep: (by: -1 | 1) => void;
  onToggleView: () => void;
}

/** The popover's head: back and on, and the title that switches between the days and the months. */
export function CalendarNav({ classPrefix, view, title, texts, onStep, onToggleView }: Props) {
  const days = view === 'days';
  return (
    <div className={`${classPrefix}-header`}>
      <button type="button" className={`${classPrefix}-nav`} aria-label={days ? texts.previousMonth : texts.previousYear} onClick={() => onStep(-1)}>
        <ChevronLeft size={16} aria-hidden="true" />
      </button>
      <button type="button" className={`${classPrefix}-title`} aria-label={days ? texts.chooseMonthYear : texts.backToDays} onClick={onToggleView}>
        {title}
      </button>
      <button type="button" className={`${classPrefix}-nav`} aria-label={days ? texts.nextMonth : texts.nextYear} onClick={() => onStep(1)}>
        <ChevronRight size={16} aria-hidden="true" />
      </button>
    </div>
  );
}
