import { serviceErrorOf } from '../../../core/service/serviceErrorOf';
import type { InventoryHostApi } from '../../../core/session/InventoryHostApi';
import { jsonBody } from '../../../core/session/jsonBody';
import { sessionCaller } from '../../../core/session/sessionCaller';
import { withQuery } from '../../../core/session/withQuery';
import {
  accountFromWire,
  balanceSheetFromWire,
  entriesFromWire,
  entryFromWire,
  fiscalPeriodFromWire,
  fiscalYearFromWire,
  profitAndLossFromWire,
} from '../model/ledgerFromWire';
import type { AccountInput, FiscalPeriod, FiscalYear, JournalEntry, JournalEntryInput, LedgerAccount } from '../model/LedgerRecords';
import { accountToWire, entryToWire } from '../model/ledgerToWire';
import { monthRange } from '../rules/fiscalYears';
import { ACCOUNTING_PATHS as PATHS } from './accountingPaths';
import { accountingErrorVocabulary } from './accountingErrorVocabulary';
import type { AccountingService } from './AccountingService';

type Wire = Record<string, unknown>;

/** The ledger of the session's workspace over the REST service; it keeps nothing but the session. */
export class AccountingApi implements AccountingService {
  private readonly request;

  constructor(session: InventoryHostApi) {
    this.request = sessionCaller(session, (failure) => serviceErrorOf(failure, accountingErrorVocabulary));
  }

  private post<T = Wire>(path: string, body?: unknown) {
    return this.request<T>(path, { method: 'POST', ...(body === undefined ? {} : { body: jsonBody(body) }) });
  }

  private put(path: string, body: unknown) {
    return this.request<Wire>(path, { method: 'PUT', body: jsonBody(body) });
  }

  async listAccounts(): Promise<LedgerAccount[]> {
    return (await this.request<Wire[]>(PATHS.accounts)).map(accountFromWire);
  }

  async createAccount(input: AccountInput): Promise<LedgerAccount> {
    return accountFromWire(await this.post(PATHS.accounts, { ...accountToWire(input), is_default: false, is_active: true }));
  }

  async updateAccount(account: Pick<LedgerAccount, 'id' | 'rowVersion'>, input: AccountInput): Promise<LedgerAccount> {
    return accountFromWire(await this.put(PATHS.account(account.id), { ...accountToWire(input), row_version: account.rowVersion }));
  }

  async setAccountActive(account: Pick<LedgerAccount, 'id' | 'rowVersion'>, active: boolean): Promise<LedgerAccount> {
    const answer = active
      ? await this.put(PATHS.account(account.id), { is_active: true, row_version: account.rowVersion })
      : await this.post(PATHS.deactivateAccount(account.id));
    return accountFromWire(answer);
  }

  async listEntries(): Promise<JournalEntry[]> {
    return entriesFromWire(await this.request<Wire[]>(PATHS.entries));
  }

  async listLatestEntries(count: number): Promise<JournalEntry[]> {
    return entriesFromWire(await this.request<Wire[]>(PATHS.latestEntries(count)));
  }

  async createEntry(input: JournalEntryInput): Promise<JournalEntry> {
    return entryFromWire(await this.post(PATHS.entries, entryToWire(input)));
  }

  async reverseEntry(id: string, date: string): Promise<JournalEntry> {
    return entryFromWire(await this.post(PATHS.reverseEntry(id), { entry_date: date }));
  }

  async updateDraft(id: string, input: JournalEntryInput): Promise<JournalEntry> {
    return entryFromWire(await this.put(PATHS.entry(id), entryToWire(input)));
  }

  async deleteDraft(id: string): Promise<void> {
    await this.request(PATHS.entry(id), { method: 'DELETE' });
  }

  async postDraft(id: string): Promise<JournalEntry> {
    return entryFromWire(await this.post(PATHS.postEntry(id)));
  }

  async listFiscalYears(): Promise<FiscalYear[]> {
    return (await this.request<Wire[]>(PATHS.years)).map(fiscalYearFromWire);
  }

  /**
   * The year, then its twelve months one request after another. When the year is refused because an earlier
   * attempt made it but not all its months, that year gets its months now; the service answers the months it
   * holds as made.
   */
  async createFiscalYear(label: string, startMonth: number, firstYear: number): Promise<FiscalYear> {
    let year: FiscalYear;
    try {
      year = fiscalYearFromWire(await this.post(PATHS.years, { year_label: label, start_month: startMonth }));
    } catch (failure) {
      const unfinished = await this.unfinishedYear(label, startMonth).catch(() => undefined);
      if (!unfinished) throw failure;
      year = unfinished;
    }
    for (let k = 0; k < 12; k += 1) {
      const month = monthRange(firstYear, startMonth, k);
      await this.post(PATHS.periods, { fiscal_year_id: year.id, period_start: month.start, period_end: month.end });
    }
    return year;
  }

  private async unfinishedYear(label: string, startMonth: number): Promise<FiscalYear | undefined> {
    const named = label.trim().toLowerCase();
    const year = (await this.listFiscalYears()).find((listed) => listed.label.trim().toLowerCase() === named && listed.startMonth === startMonth);
    if (!year) return undefined;
    const months = (await this.listPeriods()).filter((period) => period.fiscalYearId === year.id).length;
    return months < 12 ? year : undefined;
  }

  async listPeriods(): Promise<FiscalPeriod[]> {
    return (await this.request<Wire[]>(PATHS.periods)).map(fiscalPeriodFromWire);
  }

  async closePeriod(id: string): Promise<FiscalPeriod> {
    return fiscalPeriodFromWire(await this.post(PATHS.closePeriod(id)));
  }

  async profitAndLoss(start: string, end: string) {
    return profitAndLossFromWire(await this.request<Wire>(withQuery(PATHS.profitAndLoss, [['start_date', start], ['end_date', end]])));
  }

  async balanceSheet(asOf: string) {
    return balanceSheetFromWire(await this.request<Wire>(withQuery(PATHS.balanceSheet, [['as_of_date', asOf]])));
  }
}
