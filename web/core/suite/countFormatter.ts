import { currentLocale } from '../i18n/moduleLanguage';

/** Whole counts in the suite's current locale, the cards' format wherever a count is shown. */
export const countFormatter = {
  format(count: number): string {
    return new Intl.NumberFormat(currentLocale()).format(count);
  },
};
