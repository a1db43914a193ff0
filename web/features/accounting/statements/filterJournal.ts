import type { JournalEntry, JournalStatus, LedgerAccount, LinkedSource } from '../model/LedgerRecords';
import { entryAmount } from '../rules/entryRules';
import { reportRange, type RangePreset } from './reportRange';

export const JOURNAL_STATUS_TABS = ['All', 'Draft', 'Posted'] as const;
export type JournalStatusTab = (typeof JOURNAL_STATUS_TABS)[number];

export interface JournalFilters {
  tab: JournalStatusTab;
  query: string;
  source: 'all' | 'manual' | LinkedSource;
  accountId: string;
  preset: 'all' | RangePreset;
  from: string;
  to: string;
  sort: 'newest' | 'oldest' | 'amount';
}

export const DEFAULT_JOURNAL_FILTERS: JournalFilters = { tab: 'All', query: '', source: 'all', accountId: 'all', preset: 'all', from: '', to: '', sort: 'newest' };

function searchText(entry: JournalEntry, accountsById: ReadonlyMap<string, LedgerAccount>): string {
  const lines = entry.lines.map((line) => {
    const account = accountsById.get(line.accountId);
    return `${account ? `${account.code} ${account.name}` : ''} ${line.memo}`;
  });
  return [entry.number, entry.description, entry.linkedLabel ?? '', ...lines].join(' ').toLowerCase();
}

const byCreation = (a: JournalEntry, b: JournalEntry) => (a.createdAt < b.createdAt ? -1 : a.createdAt > b.createdAt ? 1 : 0);
const byDate = (a: JournalEntry, b: JournalEntry) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0) || byCreation(a, b);

/**
 * The journal's entries by source, account, dates and text, in the chosen order (ties keep their input
 * order). The status tab is left to the view, which counts this list before applying it.
 */
export function filterJournal(entries: readonly JournalEntry[], accounts: readonly LedgerAccount[], filters: JournalFilters, now: Date = new Date()): JournalEntry[] {
  const query = filters.query.trim().toLowerCase();
  const range = filters.preset === 'all' ? undefined : filters.preset === 'custom' ? { from: filters.from, to: filters.to } : reportRange(filters.preset, now);
  const accountsById = new Map(accounts.map((account) => [account.id, account]));
  const kept = entries.filter((entry) => {
    if (filters.source === 'manual' && entry.linkedType) return false;
    if (filters.source !== 'all' && filters.source !== 'manual' && entry.linkedType !== filters.source) return false;
    if (filters.accountId !== 'all' && !entry.lines.some((line) => line.accountId === filters.accountId)) return false;
    if (range?.from && entry.date < range.from) return false;
    if (range?.to && entry.date > range.to) return false;
    return !query || searchText(entry, accountsById).includes(query);
  });
  if (filters.sort === 'amount') {
    const amounts = new Map(kept.map((entry) => [entry, entryAmount(entry)]));
    return kept.sort((a, b) => amounts.get(b)! - amounts.get(a)!);
  }
  return filters.sort === 'oldest' ? kept.sort(byDate) : kept.sort((a, b) => byDate(b, a));
}

export function journalStatusCounts(entries: readonly Pick<JournalEntry, 'status'>[]): Record<JournalStatusTab, number> {
  const counts: Record<JournalStatusTab, number> = { All: entries.length, Draft: 0, Posted: 0 };
  for (const entry of entries) counts[entry.status satisfies JournalStatus] += 1;
  return counts;
}
