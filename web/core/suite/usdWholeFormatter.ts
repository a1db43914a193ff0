import { localeNumberFormat } from '../i18n/localeFormat';

/** Whole US dollars in the suite's current locale, for key figures. */
export const usdWholeFormatter = { format: localeNumberFormat({ style: 'currency', currency: 'USD', maximumFractionDigits: 0, minimumFractionDigits: 0 }) };
