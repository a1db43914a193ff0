import type { FiscalPeriod, FiscalYear, JournalEntry, LedgerAccount } from '../../model/LedgerRecords';
import { profitAndLossStatement } from '../../statements/statements';

export type PeriodStatus = 'Closed' | 'Future' | 'Current' | 'Ready to close';

export const PERIOD_STATUS_KEYS: Readonly<Record<PeriodStatus, string>> = { Closed: 'closed', Future: 'future', Current: 'current', 'Ready to close': 'readyToClose' };

export function periodStatus(period: Pick<FiscalPeriod, 'start' | 'end' | 'isClosed'>, today: string): PeriodStatus {
  if (period.isClosed) return 'Closed';
  if (period.start > today) return 'Future';
  if (period.end >= today) return 'Current';
  return 'Ready to close';
}

export interface PeriodFigures {
  posted: number;
  drafts: number;
  net: number;
}

export function periodFigures(period: Pick<FiscalPeriod, 'start' | 'end'>, accounts: readonly LedgerAccount[], entries: readonly JournalEntry[]): PeriodFigures {
  const inside = entries.filter((entry) => period.start <= entry.date && entry.date <= period.end);
  return {
    posted: inside.filter((entry) => entry.status === 'Posted').length,
    drafts: inside.filter((entry) => entry.status === 'Draft').length,
    net: profitAndLossStatement(accounts, entries, period.start, period.end).netIncome,
  };
}

/** Newest first by each year's earliest period; a year without periods last. */
export function orderedYears(years: readonly FiscalYear[], periods: readonly FiscalPeriod[]): FiscalYear[] {
  const firstStart = (year: FiscalYear) => periods.filter((period) => period.fiscalYearId === year.id).reduce<string | null>((first, period) => (first === null || period.start < first ? period.start : first), null);
  const starts = new Map(years.map((year) => [year.id, firstStart(year)]));
  return [...years].sort((a, b) => {
    const [startA, startB] = [starts.get(a.id), starts.get(b.id)];
    if (!startA || !startB) return startA ? -1 : startB ? 1 : 0;
    return startB.localeCompare(startA);
  });
}

/** The year the tab opens on: the user's choice, else the year holding today, else the first. */
export function shownYear(years: readonly FiscalYear[], periods: readonly FiscalPeriod[], chosenId: string | null, today: string): FiscalYear | undefined {
  const chosen = years.find((year) => year.id === chosenId);
  if (chosen) return chosen;
  const current = periods.find((period) => period.start <= today && today <= period.end);
  return years.find((year) => year.id === current?.fiscalYearId) ?? years[0];
}

/** The next year after the current one and every year a label names, all its digits read together. */
export function defaultFirstYear(labels: readonly string[], currentYear: number): number {
  const named = labels.map((label) => Number(label.replace(/\D/g, '') || '0'));
  return Math.max(currentYear, ...named) + 1;
}
