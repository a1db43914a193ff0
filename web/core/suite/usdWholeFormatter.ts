import { currentLocale } from '../i18n/moduleLanguage';

/** Whole US dollars in the suite's current locale, for key figures. */
export const usdWholeFormatter = {
  format(amount: number): string {
    return new Intl.NumberFormat(currentLocale(), { style: 'currency', currency: 'USD', maximumFractionDigits: 0, minimumFractionDigits: 0 }).format(amount);
  },
};
