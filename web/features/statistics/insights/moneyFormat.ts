import { currentLocale } from '../../../core/i18n/moduleLanguage';

/** One formatter per kind, built again only when the locale changes: these run on every card, row and label. */
function formatterFor(options: Intl.NumberFormatOptions): (value: number) => string {
  let locale = '';
  let format: Intl.NumberFormat | null = null;
  return (value) => {
    const wanted = currentLocale();
    if (!format || locale !== wanted) {
      locale = wanted;
      format = new Intl.NumberFormat(wanted, options);
    }
    return format.format(value);
  };
}

export const moneyFormat = formatterFor({ style: 'currency', currency: 'USD' });

export const compactMoneyFormat = formatterFor({ style: 'currency', currency: 'USD', notation: 'compact', maximumFractionDigits: 1 });

export const countFormat = formatterFor({});
