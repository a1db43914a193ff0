import { currentLocale } from '../../../core/i18n/moduleLanguage';

/** One formatter per locale, made again only when the language shown changes. */
function perLocale(options: Intl.NumberFormatOptions): () => Intl.NumberFormat {
  let held: { locale: string; format: Intl.NumberFormat } | null = null;
  return () => {
    const locale = currentLocale();
    if (held?.locale !== locale) held = { locale, format: new Intl.NumberFormat(locale, options) };
    return held.format;
  };
}

const money = perLocale({ style: 'currency', currency: 'USD' });
const compactMoney = perLocale({ style: 'currency', currency: 'USD', notation: 'compact', maximumFractionDigits: 1 });

export const formatMoney = (amount: number): string => money().format(amount);

/** A negative amount in parentheses, as statements write it. */
export const formatSignedMoney = (amount: number): string => (amount < 0 ? `(${formatMoney(-amount)})` : formatMoney(amount));

export const formatCompactMoney = (amount: number): string => compactMoney().format(amount);

// A bare date read at noon never lands on the day before or after, whatever the zone.
const dateOf = (value: string) => new Date(value.length === 10 ? `${value}T12:00:00` : value);

const dated = (options: Intl.DateTimeFormatOptions) => (value: string) => dateOf(value).toLocaleDateString(currentLocale(), options);

export const formatShortDate = dated({ month: 'short', day: 'numeric', year: 'numeric' });
export const formatMonthYear = dated({ month: 'long', year: 'numeric' });
export const formatLongDate = dated({ month: 'long', day: 'numeric', year: 'numeric' });

export const formatEntryTime = (timestamp: string): string =>
  new Date(timestamp).toLocaleString(currentLocale(), { month: 'short', day: 'numeric', hour: 'numeric', minute: '2-digit' });
