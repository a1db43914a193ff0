import { currentLocale } from '../../../core/i18n/moduleLanguage';

const usd = (options: Intl.NumberFormatOptions) => (amount: number) => new Intl.NumberFormat(currentLocale(), { style: 'currency', currency: 'USD', ...options }).format(amount);

/** Dollars with cents, whole dollars, and compact dollars, in the language shown now. */
export const repUsd = usd({});
export const repUsdWhole = usd({ maximumFractionDigits: 0, minimumFractionDigits: 0 });
export const repUsdCompact = usd({ notation: 'compact', maximumFractionDigits: 1 });
