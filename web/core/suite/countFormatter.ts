import { localeNumberFormat } from '../i18n/localeFormat';

/** Whole counts in the suite's current locale, the cards' format wherever a count is shown. */
export const countFormatter = { format: localeNumberFormat() };
