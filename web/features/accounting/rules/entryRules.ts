import type { AccountType, FiscalPeriod, JournalEntry, JournalLineInput } from '../model/LedgerRecords';
import { numberOrZero } from '../../../core/money/numberOrZero';
import { roundMoney } from './roundMoney';

export interface EntryTotals {
  debit: number;
  credit: number;
  difference: number;
}

export function entryTotals(lines: readonly Pick<JournalLineInput, 'debit' | 'credit'>[]): EntryTotals {
  const debit = roundMoney(lines.reduce((sum, line) => sum + numberOrZero(line.debit), 0));
  const credit = roundMoney(lines.reduce((sum, line) => sum + numberOrZero(line.credit), 0));
  return { debit, credit, difference: roundMoney(debit - credit) };
}

/** The amount shown for an entry everywhere: its debit total. */
export const entryAmount = (entry: Pick<JournalEntry, 'lines'>): number => entryTotals(entry.lines).debit;

export const periodForDate = (date: string, periods: readonly FiscalPeriod[]): FiscalPeriod | undefined =>
  periods.find((period) => period.start <= date && date <= period.end);

export const isDebitNormal = (type: AccountType): boolean => type === 'asset' || type === 'expense';

/** A reversal is never reversed, and an entry is reversed once. */
export const isReversible = (entry: Pick<JournalEntry, 'status' | 'reversedById' | 'reversesId'>): boolean =>
  entry.status === 'Posted' && !entry.reversedById && !entry.reversesId;

export const entriesForAccount = <E extends Pick<JournalEntry, 'lines'>>(accountId: string, entries: readonly E[]): E[] =>
  entries.filter((entry) => entry.lines.some((line) => line.accountId === accountId));
