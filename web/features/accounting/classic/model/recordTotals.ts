import { formatUsd } from '../../../../core/money/formatUsd';
import type { AccountingTransaction } from './ClassicAccountingRecords';

export interface RecordTotal {
  count: number;
  /** Income and expense added alike: the turnover, not a balance. */
  sum: number;
}

const NONE: RecordTotal = { count: 0, sum: 0 };

/** Count and sum of the live transactions per key; rows without a key count nowhere. */
export function activeTotalsBy(transactions: readonly AccountingTransaction[], keyOf: (row: AccountingTransaction) => string | undefined): Map<string, RecordTotal> {
  const totals = new Map<string, RecordTotal>();
  for (const row of transactions) {
    const key = keyOf(row);
    if (row.status !== 'active' || !key) continue;
    const total = totals.get(key) ?? NONE;
    totals.set(key, { count: total.count + 1, sum: total.sum + row.amount });
  }
  return totals;
}

export const totalOf = (totals: ReadonlyMap<string, RecordTotal>, key: string): RecordTotal => totals.get(key) ?? NONE;

export const transactionCount = (count: number): string => `${count} transaction${count === 1 ? '' : 's'}`;

/** "$175.00 · 3 transactions". */
export const totalsLine = ({ count, sum }: RecordTotal): string => `${formatUsd(sum)} · ${transactionCount(count)}`;
