import { localeNumberFormat } from '../i18n/localeFormat';

/** US dollars in the suite's current locale, so a language switch shows at once. */
export const usdFormatter = { format: localeNumberFormat({ style: 'currency', currency: 'USD' }) };
