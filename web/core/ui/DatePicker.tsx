import { useT } from '../i18n/useT';
import { CalendarPicker } from './CalendarPicker';
import type { DatePickerProps } from './DatePickerProps';

/** The application's date field, in the interface language. */
export function DatePicker(props: DatePickerProps) {
  const { t, locale } = useT('common');
  const texts = {
    placeholder: t('datePicker.placeholder'),
    clear: t('datePicker.clear'),
    choose: t('datePicker.choose'),
    previousMonth: t('datePicker.previousMonth'),
    nextMonth: t('datePicker.nextMonth'),
    previousYear: t('datePicker.previousYear'),
    nextYear: t('datePicker.nextYear'),
    chooseMonthYear: t('datePicker.chooseMonthYear'),
    backToDays: t('datePicker.backToDays'),
    today: t('datePicker.today'),
    clearAction: t('datePicker.clearAction'),
  };
  return <CalendarPicker {...props} classPrefix="inv-dp" locale={locale} texts={texts} />;
}
