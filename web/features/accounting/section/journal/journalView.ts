import type { JournalEntry, LedgerAccount } from '../../model/LedgerRecords';
import { entryAmount } from '../../rules/entryRules';
import { roundMoney } from '../../rules/roundMoney';
import { filterJournal, journalStatusCounts, type JournalFilters, type JournalStatusTab } from '../../statements/filterJournal';

export const JOURNAL_PAGE_SIZE = 12;

export interface JournalView {
  counts: Record<JournalStatusTab, number>;
  shown: JournalEntry[];
  page: number;
  pages: number;
  rows: JournalEntry[];
  /** Row numbers of the page, from 1; 0 and 0 for no rows. */
  first: number;
  last: number;
  postedTotal: number;
}

/** The tab's list: filtered, counted per status before the status tab applies, then the held page lowered to fit. */
export function journalView(entries: readonly JournalEntry[], accounts: readonly LedgerAccount[], filters: JournalFilters, heldPage: number, now?: Date): JournalView {
  const filtered = filterJournal(entries, accounts, filters, now);
  const shown = filters.tab === 'All' ? filtered : filtered.filter((entry) => entry.status === filters.tab);
  const pages = Math.max(1, Math.ceil(shown.length / JOURNAL_PAGE_SIZE));
  const page = Math.min(Math.max(1, heldPage), pages);
  const start = (page - 1) * JOURNAL_PAGE_SIZE;
  const rows = shown.slice(start, start + JOURNAL_PAGE_SIZE);
  const counted = shown.filter((entry) => entry.status === 'Posted' && !entry.reversedById && !entry.reversesId);
  return {
    counts: journalStatusCounts(filtered),
    shown,
    page,
    pages,
    rows,
    first: rows.length === 0 ? 0 : start + 1,
    last: start + rows.length,
    postedTotal: roundMoney(counted.reduce((sum, entry) => sum + entryAmount(entry), 0)),
  };
}

export interface EntryAccounts {
  /** The first credited account's name, then the first debited one's; null where the account is unknown. */
  from: string | null;
  to: string | null;
  moreLines: number;
}

export function entryAccounts(entry: Pick<JournalEntry, 'lines'>, accountsById: ReadonlyMap<string, LedgerAccount>): EntryAccounts {
  const nameOf = (line: JournalEntry['lines'][number] | undefined) => (line ? (accountsById.get(line.accountId)?.name ?? null) : null);
  return {
    from: nameOf(entry.lines.find((line) => line.credit > 0)),
    to: nameOf(entry.lines.find((line) => line.debit > 0)),
    moreLines: Math.max(0, entry.lines.length - 2),
  };
}
