import { currentLocale } from '../../../core/i18n/moduleLanguage';
import { localDateIso } from '../../../core/dates/localDateIso';
import type { FiscalPeriod, JournalEntry, LedgerAccount } from '../model/LedgerRecords';
import { monthRange } from '../rules/fiscalYears';
import { accountBalances, sumBalances } from './accountBalances';
import type { OverviewFigures, ReportRange, TrendMonth } from './statementRecords';
import { profitAndLossStatement } from './statements';

/** The last `months` calendar months up to the current one, oldest first. */
export function monthlyTrend(accounts: readonly LedgerAccount[], entries: readonly JournalEntry[], months = 6, now: Date = new Date()): TrendMonth[] {
  const label = new Intl.DateTimeFormat(currentLocale(), { month: 'short' });
  return Array.from({ length: months }, (_, i) => {
    const range = monthRange(now.getFullYear(), now.getMonth() + 1, i - (months - 1));
    const pl = profitAndLossStatement(accounts, entries, range.start, range.end);
    const first = new Date(`${range.start}T12:00:00`);
    return { key: range.start.slice(0, 7), label: label.format(first), income: pl.totalIncome, expense: pl.totalExpense, net: pl.netIncome };
  });
}

export function accountingOverview(
  accounts: readonly LedgerAccount[],
  entries: readonly JournalEntry[],
  range: ReportRange,
  periods: readonly FiscalPeriod[],
  now: Date = new Date(),
): OverviewFigures {
  const cashBalances = accountBalances(accounts, entries, { to: localDateIso(now) });
  const lastMonthEnd = monthRange(now.getFullYear(), now.getMonth() + 1, -1).end;
  return {
    pl: profitAndLossStatement(accounts, entries, range.from, range.to),
    cash: sumBalances(accounts, cashBalances, (account) => account.subtype === 'cash' || account.subtype === 'bank'),
    drafts: entries.filter((entry) => entry.status === 'Draft').length,
    toClose: periods.filter((period) => !period.isClosed && period.end <= lastMonthEnd),
  };
}
