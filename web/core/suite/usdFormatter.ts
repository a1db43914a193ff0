import { currentLocale } from '../i18n/moduleLanguage';

/** US dollars in the suite's current locale; a new formatter per call so a language switch shows at once. */
export const usdFormatter = {
  format(amount: number): string {
    return new Intl.NumberFormat(currentLocale(), { style: 'currency', currency: 'USD' }).format(amount);
  },
};
