import { formatMoney } from '../section/accountingFormats';

/** What a printed statement shows: the amount without sign, in parentheses when negative. */
export const formatStatementMoney = (amount: number): string => (amount < 0 ? `(${formatMoney(Math.abs(amount))})` : formatMoney(amount));
