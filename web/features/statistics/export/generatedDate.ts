import { currentLocale } from '../../../core/i18n/moduleLanguage';

export const generatedDate = (now: Date = new Date()) => now.toLocaleDateString(currentLocale(), { month: 'short', day: 'numeric', year: 'numeric' });
