import { currentLocale } from '../../../core/i18n/moduleLanguage';
import { parseRepDate } from '../model/repDates';

export const formatRepDate = (date: string): string => parseRepDate(date).toLocaleDateString(currentLocale(), { month: 'short', day: 'numeric', year: 'numeric' });
