import type {
  AccountInput,
  BalanceSheetTotals,
  FiscalPeriod,
  FiscalYear,
  JournalEntry,
  JournalEntryInput,
  LedgerAccount,
  ProfitAndLossTotals,
} from '../model/LedgerRecords';

/** The ledger of one store; every operation fails with an AccountingError only. */
export interface AccountingService {
  listAccounts(): Promise<LedgerAccount[]>;
  /** The new account is active and not a default one. */
  createAccount(input: AccountInput): Promise<LedgerAccount>;
  /** `account` as it was read: its id and `rowVersion`. */
  updateAccount(account: Pick<LedgerAccount, 'id' | 'rowVersion'>, input: AccountInput): Promise<LedgerAccount>;
  setAccountActive(account: Pick<LedgerAccount, 'id' | 'rowVersion'>, active: boolean): Promise<LedgerAccount>;
  /** Newest first. */
  listEntries(): Promise<JournalEntry[]>;
  /** The newest `count` entries (1 to 200), newest first: what `listEntries` starts with. */
  listLatestEntries(count: number): Promise<JournalEntry[]>;
  createEntry(input: JournalEntryInput): Promise<JournalEntry>;
  reverseEntry(id: string, date: string): Promise<JournalEntry>;
  updateDraft(id: string, input: JournalEntryInput): Promise<JournalEntry>;
  deleteDraft(id: string): Promise<void>;
  postDraft(id: string): Promise<JournalEntry>;
  listFiscalYears(): Promise<FiscalYear[]>;
  /** The year with its twelve monthly periods. */
  createFiscalYear(label: string, startMonth: number, firstYear: number): Promise<FiscalYear>;
  listPeriods(): Promise<FiscalPeriod[]>;
  closePeriod(id: string): Promise<FiscalPeriod>;
  profitAndLoss(start: string, end: string): Promise<ProfitAndLossTotals>;
  balanceSheet(asOf: string): Promise<BalanceSheetTotals>;
}
