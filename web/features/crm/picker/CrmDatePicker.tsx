import { useState } from 'react';
import { CalendarPicker, type CalendarPickerTexts } from '../../../core/ui/CalendarPicker';
import type { DatePickerProps } from '../../../core/ui/DatePickerProps';
import { carriedTokens } from './carriedTokens';

const TEXTS: CalendarPickerTexts = {
  placeholder: 'Select date',
  clear: 'Clear date',
  choose: 'Choose date',
  previousMonth: 'Previous month',
  nextMonth: 'Next month',
  previousYear: 'Previous year',
  nextYear: 'Next year',
  chooseMonthYear: 'Choose month and year',
  backToDays: 'Back to days',
  today: 'Today',
  clearAction: 'Clear',
};

type CrmDatePickerProps = Omit<DatePickerProps, 'value' | 'onChange'> & {
  /** Given, the picker shows it and only reports changes; else it keeps its own day from `defaultValue`. */
  value?: string;
  defaultValue?: string;
  onChange?: (value: string) => void;
};

export function CrmDatePicker({ value, defaultValue = '', onChange, ...props }: CrmDatePickerProps) {
  const [own, setOwn] = useState(defaultValue);
  const controlled = value !== undefined;
  const change = (next: string) => {
    if (!controlled) setOwn(next);
    onChange?.(next);
  };
  return (
    <CalendarPicker
      {...props}
      value={controlled ? value : own}
      onChange={change}
      classPrefix="crm-dp"
      locale="en-US"
      texts={TEXTS}
      popoverStyle={carriedTokens}
    />
  );
}
