import { formatUsd } from '../../../../core/money/formatUsd';
import type { AccountingTransaction } from './ClassicAccountingRecords';

export const isIncome = (row: Pick<AccountingTransaction, 'transaction_type'>) => row.transaction_type === 'income';

/** "+$10.00" for income, "-$10.00" for any other type. */
export const signedAmount = (row: Pick<AccountingTransaction, 'transaction_type' | 'amount'>): string => `${isIncome(row) ? '+' : '-'}${formatUsd(row.amount)}`;
