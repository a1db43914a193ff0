import { useMemo } from 'react';
import { withRecord, withoutRecord } from '../../../core/data/recordsById';
import { usePlaceAndCheck } from '../../../core/data/usePlaceAndCheck';
import { useSharedRead, type StoreRead } from '../../../core/data/useSharedRead';
import type { SectionDataStatus } from '../../../core/section/SectionDataStatus';
import { useApiSession } from '../../../core/session/ApiSessionContext';
import { useStore } from '../../../core/session/useStore';
import { AccountingError } from '../api/AccountingError';
import type { AccountingService } from '../api/AccountingService';
import { createAccountingService } from '../api/createAccountingService';
import type { AccountInput, FiscalPeriod, FiscalYear, JournalEntry, JournalEntryInput, LedgerAccount } from '../model/LedgerRecords';
import { accountingText } from '../rules/accountingText';

export interface Ledger {
  accounts: LedgerAccount[];
  entries: JournalEntry[];
  years: FiscalYear[];
  periods: FiscalPeriod[];
}

export interface AccountingData extends Ledger {
  status: SectionDataStatus;
  /** The newest entries: read apart, so they show before the whole journal has come. */
  recentEntries: JournalEntry[];
  /** Neither the whole journal nor its newest entries have come yet. */
  recentLoading: boolean;
  error: string | null;
  refresh: () => Promise<void>;
  createAccount: (input: AccountInput) => Promise<LedgerAccount>;
  updateAccount: (account: LedgerAccount, input: AccountInput) => Promise<LedgerAccount>;
  setAccountActive: (account: LedgerAccount, active: boolean) => Promise<LedgerAccount>;
  createEntry: (input: JournalEntryInput) => Promise<JournalEntry>;
  reverseEntry: (entry: JournalEntry, date: string) => Promise<JournalEntry>;
  updateDraft: (entry: JournalEntry, input: JournalEntryInput) => Promise<JournalEntry>;
  deleteDraft: (entry: JournalEntry) => Promise<void>;
  postDraft: (entry: JournalEntry) => Promise<JournalEntry>;
  createFiscalYear: (label: string, startMonth: number, firstYear: number) => Promise<FiscalYear>;
  closePeriod: (period: FiscalPeriod) => Promise<FiscalPeriod>;
  profitAndLoss: AccountingService['profitAndLoss'];
  balanceSheet: AccountingService['balanceSheet'];
}

const EMPTY_LEDGER: Ledger = { accounts: [], entries: [], years: [], periods: [] };

/** The session's name for the store's ledger. */
const LEDGER = 'ledger';
/** The session's name for the ledger's newest entries. */
const LATEST_ENTRIES = 'ledger-latest';
/** How many of the newest entries the overview lists. */
export const RECENT_ENTRIES = 6;

const errorText = (failure: unknown) => (failure instanceof AccountingError ? failure.message : accountingText('loadFailed'));

const readLedger: StoreRead<Ledger> = async (store, session) => {
  const service = createAccountingService(store, session);
  const [accounts, entries, years, periods] = await Promise.all([service.listAccounts(), service.listEntries(), service.listFiscalYears(), service.listPeriods()]);
  return { accounts, entries, years, periods };
};

const readLatestEntries: StoreRead<JournalEntry[]> = (store, session) => createAccountingService(store, session).listLatestEntries(RECENT_ENTRIES);

const withAccount = (ledger: Ledger, account: LedgerAccount): Ledger => ({ ...ledger, accounts: withRecord(ledger.accounts, account) });
const withEntry = (ledger: Ledger, entry: JournalEntry): Ledger => ({ ...ledger, entries: withRecord(ledger.entries, entry) });
/** A reversal is new, and the entry it reverses now names it. */
const withReversal = (ledger: Ledger, reversal: JournalEntry): Ledger => ({
  ...ledger,
  entries: withRecord(ledger.entries, reversal).map((entry) => (entry.id === reversal.reversesId ? { ...entry, reversedById: reversal.id } : entry)),
});

/**
 * The store's whole ledger, read once for the session and checked again when the section opens. A write's
 * toast waits for the write alone: its answer is put in place at once, and the ledger is read again behind the
 * screen, only the newest read counting.
 */
export function useAccountingData(): AccountingData {
  const session = useApiSession();
  const { currentStore } = useStore();
  const service = useMemo(() => createAccountingService(currentStore, session), [currentStore, session]);
  const ledger = useSharedRead(LEDGER, { read: readLedger, empty: EMPTY_LEDGER, errorText });
  const latest = useSharedRead(LATEST_ENTRIES, { read: readLatestEntries, empty: [], errorText });
  const { status, error, data, refresh } = ledger;
  const ledgerRead = status !== 'loading';
  const recentEntries = useMemo(() => (ledgerRead ? data.entries.slice(0, RECENT_ENTRIES) : latest.data), [ledgerRead, data.entries, latest.data]);
  const recentLoading = !ledgerRead && latest.status !== 'ready';
  const written = usePlaceAndCheck(ledger);

  const writes = useMemo(
    () => ({
      createAccount: (input: AccountInput) => written(service.createAccount(input), withAccount),
      updateAccount: (account: LedgerAccount, input: AccountInput) => written(service.updateAccount(account, input), withAccount),
      setAccountActive: (account: LedgerAccount, active: boolean) => written(service.setAccountActive(account, active), withAccount),
      createEntry: (input: JournalEntryInput) => written(service.createEntry(input), withEntry),
      reverseEntry: (entry: JournalEntry, date: string) => written(service.reverseEntry(entry.id, date), withReversal),
      updateDraft: (entry: JournalEntry, input: JournalEntryInput) => written(service.updateDraft(entry.id, input), withEntry),
      deleteDraft: (entry: JournalEntry) =>
        written(service.deleteDraft(entry.id), (current) => ({ ...current, entries: withoutRecord(current.entries, entry.id) })),
      postDraft: (entry: JournalEntry) => written(service.postDraft(entry.id), withEntry),
      createFiscalYear: (label: string, startMonth: number, firstYear: number) =>
        written(service.createFiscalYear(label, startMonth, firstYear), (current, year) => ({ ...current, years: withRecord(current.years, year) })),
      closePeriod: (period: FiscalPeriod) =>
        written(service.closePeriod(period.id), (current, closed) => ({ ...current, periods: withRecord(current.periods, closed) })),
      profitAndLoss: (start: string, end: string) => service.profitAndLoss(start, end),
      balanceSheet: (asOf: string) => service.balanceSheet(asOf),
    }),
    [service, written],
  );

  return useMemo(
    () => ({ status, error, refresh, recentEntries, recentLoading, ...data, ...writes }),
    [status, error, refresh, recentEntries, recentLoading, data, writes],
  );
}
