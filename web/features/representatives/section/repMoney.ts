import { localeNumberFormat } from '../../../core/i18n/localeFormat';

const usd = (options: Intl.NumberFormatOptions) => localeNumberFormat({ style: 'currency', currency: 'USD', ...options });

/** Dollars with cents, whole dollars, and compact dollars, in the language shown now. */
export const repUsd = usd({});
export const repUsdWhole = usd({ maximumFractionDigits: 0, minimumFractionDigits: 0 });
export const repUsdCompact = usd({ notation: 'compact', maximumFractionDigits: 1 });
