import { translate } from '../../core/i18n/translate';
import { countFormat, moneyFormat } from '../statistics/index';

export const assistantText = (key: string, options?: Record<string, unknown>) => translate('shell', `assistant.${key}`, options);

/** "3 units", "1 product", "2 sales": the number in the interface locale, the word by the count. */
export const countWords = (kind: 'units' | 'products' | 'sales', count: number) => assistantText(`count.${kind}`, { count, n: countFormat(count) });

export const money = (amount: number) => moneyFormat(amount);

