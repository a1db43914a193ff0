import { useCallback, useMemo } from 'react';
import type { SectionDataStatus } from '../../../core/section/SectionDataStatus';
import { useSectionData } from '../../../core/section/useSectionData';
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

const errorText = (failure: unknown) => (failure instanceof AccountingError ? failure.message : accountingText('loadFailed'));

async function loadLedger(service: AccountingService): Promise<Ledger> {
  const [accounts, entries, years, periods] = await Promise.all([service.listAccounts(), service.listEntries(), service.listFiscalYears(), service.listPeriods()]);
  return { accounts, entries, years, periods };
}

/**
 * The store's whole ledger, read at once; after every write it is read again before the write answers. Only
 * the newest read counts, so a slow read of before a later write never replaces the ledger after it.
 */
export function useAccountingData(): AccountingData {
  const session = useApiSession();
  const { currentStore } = useStore();
  const service = useMemo(() => createAccountingService(currentStore, session), [currentStore, session]);
  const load = useCallback(() => loadLedger(service), [service]);
  const { status, error, data, refresh, afterWrite } = useSectionData({ load, empty: EMPTY_LEDGER, errorText });

  const writes = useMemo(
    () => ({
      createAccount: (input: AccountInput) => afterWrite(service.createAccount(input)),
      updateAccount: (account: LedgerAccount, input: AccountInput) => afterWrite(service.updateAccount(account, input)),
      setAccountActive: (account: LedgerAccount, active: boolean) => afterWrite(service.setAccountActive(account, active)),
      createEntry: (input: JournalEntryInput) => afterWrite(service.createEntry(input)),
      reverseEntry: (entry: JournalEntry, date: string) => afterWrite(service.reverseEntry(entry.id, date)),
      updateDraft: (entry: JournalEntry, input: JournalEntryInput) => afterWrite(service.updateDraft(entry.id, input)),
      deleteDraft: (entry: JournalEntry) => afterWrite(service.deleteDraft(entry.id)),
      postDraft: (entry: JournalEntry) => afterWrite(service.postDraft(entry.id)),
      createFiscalYear: (label: string, startMonth: number, firstYear: number) => afterWrite(service.createFiscalYear(label, startMonth, firstYear)),
      closePeriod: (period: FiscalPeriod) => afterWrite(service.closePeriod(period.id)),
      profitAndLoss: (start: string, end: string) => service.profitAndLoss(start, end),
      balanceSheet: (asOf: string) => service.balanceSheet(asOf),
    }),
    [service, afterWrite],
  );

  return useMemo(() => ({ status, error, refresh, ...data, ...writes }), [status, error, refresh, data, writes]);
}
