import { WorkspaceStore } from '../../../core/demo/WorkspaceStore';
import { localDateIso } from '../../../core/dates/localDateIso';
import { keySlot, memberSlot, type CollectionSlot } from '../../../core/service/CollectionSlot';
import { LocalCollection } from '../../../core/service/LocalCollection';
import type {
  AccountInput,
  FiscalPeriod,
  FiscalYear,
  JournalEntry,
  JournalEntryInput,
  JournalLine,
  LedgerAccount,
} from '../model/LedgerRecords';
import { isLedgerState, type LedgerState } from '../model/LedgerState';
import { entryTotals, isReversible, periodForDate } from '../rules/entryRules';
import { firstProblem, type FieldProblems } from '../rules/fieldProblems';
import { monthlyPeriods } from '../rules/fiscalYears';
import { accountProblems } from '../rules/validateAccount';
import { CLOSED_PERIOD_KEY, journalEntryProblems } from '../rules/validateJournalEntry';
import { balanceSheetStatement, profitAndLossStatement } from '../statements/statements';
import { accountingRefusal, type AccountingError } from './AccountingError';
import type { AccountingService } from './AccountingService';

export const localAccountingKey = (storeId: string) => `qmh_accounting_v1_${storeId}`;

export interface LocalAccountingOptions {
  storage?: Storage;
  latencyMs?: number;
  /** The clock of "today" (closing a period); the real one unless a test pins it. */
  now?: () => Date;
}

const notFound = (key: string) => () => accountingRefusal('NOT_FOUND', `serviceErrors.${key}`);

/** The first refusal of a check, as the service raises it. */
function refusedBy(problems: FieldProblems): AccountingError | undefined {
  const first = firstProblem(problems);
  if (!first) return undefined;
  return accountingRefusal(first.key === CLOSED_PERIOD_KEY ? 'PERIOD_CLOSED' : 'VALIDATION', first.key, first.values);
}

const entrySequence = (entry: Pick<JournalEntry, 'number'>) => Number(entry.number.replace(/\D/g, '') || 0);

/**
 * The demo ledger of one store in the web view's storage, seeded whole on its first read. Every operation
 * reads the stored state afresh, so instances on one store see each other's writes; checks come before writing.
 */
export class LocalAccounting implements AccountingService {
  private readonly state: CollectionSlot;
  private readonly accounts: LocalCollection<LedgerAccount>;
  private readonly entries: LocalCollection<JournalEntry>;
  private readonly years: LocalCollection<FiscalYear>;
  private readonly periods: LocalCollection<FiscalPeriod>;
  private readonly now: () => Date;

  constructor(
    storeId: string,
    private readonly seed: () => Promise<LedgerState>,
    private readonly actor: string,
    options: LocalAccountingOptions = {},
  ) {
    this.state = keySlot(new WorkspaceStore(storeId, options.storage), localAccountingKey(storeId));
    this.now = options.now ?? (() => new Date());
    const collection = <T extends { id: string }>(member: keyof LedgerState, missing: string, stale?: () => AccountingError) =>
      new LocalCollection<T>({ slot: memberSlot(this.state, member), seed: () => [], idOf: (record) => record.id, notFound: notFound(missing), stale, latencyMs: options.latencyMs });
    this.accounts = collection('accounts', 'accountNotFound', () => accountingRefusal('CONFLICT', 'serviceErrors.accountChanged'));
    this.entries = collection('entries', 'entryNotFound');
    this.years = collection('years', 'periodNotFound');
    this.periods = collection('periods', 'periodNotFound');
  }

  /** After the service's answer time, the stored ledger; an absent or unreadable one is seeded first. */
  private async opened(): Promise<void> {
    await this.accounts.settle();
    if (!isLedgerState(this.state.read())) this.state.write(await this.seed());
  }

  private stamp(): string {
    return this.now().toISOString();
  }

  private checkEntry(input: JournalEntryInput): void {
    const refusal = refusedBy(journalEntryProblems(input, this.accounts.all(), this.periods.all()));
    if (refusal) throw refusal;
  }

  private linesOf(input: JournalEntryInput): JournalLine[] {
    return input.lines
      .filter((line) => line.accountId)
      .map((line) => ({ id: `jl-${crypto.randomUUID()}`, accountId: line.accountId, debit: line.debit ?? 0, credit: line.credit ?? 0, memo: (line.memo ?? '').trim() }));
  }

  private newEntry(fields: Partial<JournalEntry> & Pick<JournalEntry, 'date' | 'description' | 'status' | 'lines'>): JournalEntry {
    const next = this.entries.all().reduce((highest, entry) => Math.max(highest, entrySequence(entry)), 0) + 1;
    const now = this.stamp();
    return this.entries.insert({
      id: `je-${crypto.randomUUID()}`,
      number: `JE-${String(next).padStart(4, '0')}`,
      linkedType: null,
      linkedId: null,
      linkedLabel: null,
      reversesId: null,
      reversedById: null,
      createdBy: this.actor,
      createdAt: now,
      updatedAt: now,
      ...fields,
    });
  }

  private draft(id: string, notDraftKey: string): JournalEntry {
    const entry = this.entries.get(id);
    if (entry.status !== 'Draft') throw accountingRefusal('INVALID_TRANSITION', `serviceErrors.${notDraftKey}`);
    return entry;
  }

  async listAccounts(): Promise<LedgerAccount[]> {
    await this.opened();
    return this.accounts.all();
  }

  async createAccount(input: AccountInput): Promise<LedgerAccount> {
    await this.opened();
    const refusal = refusedBy(accountProblems(input, this.accounts.all()));
    if (refusal) throw refusal;
    const now = this.stamp();
    const account: LedgerAccount = {
      id: `acc-${crypto.randomUUID()}`,
      code: input.code.trim(),
      name: input.name.trim(),
      type: input.type,
      subtype: input.subtype,
      parentId: input.parentId,
      isDefault: false,
      isActive: true,
      rowVersion: 1,
      createdAt: now,
      updatedAt: now,
    };
    this.accounts.save([...this.accounts.all(), account]);
    return account;
  }

  async updateAccount(account: Pick<LedgerAccount, 'id' | 'rowVersion'>, input: AccountInput): Promise<LedgerAccount> {
    await this.opened();
    const stored = this.accounts.get(account.id);
    if (stored.rowVersion !== account.rowVersion) throw accountingRefusal('CONFLICT', 'serviceErrors.accountChanged');
    const refusal = refusedBy(accountProblems(input, this.accounts.all(), account.id));
    if (refusal) throw refusal;
    if (input.parentId === account.id) throw accountingRefusal('VALIDATION', 'serviceErrors.ownParent');
    const fields = { code: input.code.trim(), name: input.name.trim(), type: input.type, subtype: input.subtype, parentId: input.parentId, updatedAt: this.stamp() };
    return this.accounts.replace(account.id, (current) => ({ ...current, ...fields }), account.rowVersion);
  }

  async setAccountActive(account: Pick<LedgerAccount, 'id' | 'rowVersion'>, active: boolean): Promise<LedgerAccount> {
    await this.opened();
    const stored = this.accounts.get(account.id);
    if (!active && stored.isDefault) throw accountingRefusal('VALIDATION', 'serviceErrors.defaultAccount');
    const updatedAt = this.stamp();
    return this.accounts.replace(account.id, (current) => ({ ...current, isActive: active, rowVersion: current.rowVersion + 1, updatedAt }));
  }

  async listEntries(): Promise<JournalEntry[]> {
    await this.opened();
    return this.entries.all();
  }

  async listLatestEntries(count: number): Promise<JournalEntry[]> {
    return (await this.listEntries()).slice(0, count);
  }

  async createEntry(input: JournalEntryInput): Promise<JournalEntry> {
    await this.opened();
    this.checkEntry(input);
    return this.newEntry({ date: input.date, description: input.description.trim(), status: input.post ? 'Posted' : 'Draft', lines: this.linesOf(input) });
  }

  async reverseEntry(id: string, date: string): Promise<JournalEntry> {
    await this.opened();
    const entry = this.entries.get(id);
    if (!isReversible(entry)) throw accountingRefusal('INVALID_TRANSITION', 'serviceErrors.reverseOnce');
    if (periodForDate(date, this.periods.all())?.isClosed) throw accountingRefusal('PERIOD_CLOSED', 'serviceErrors.reversalClosed');
    const reversal = this.newEntry({
      date,
      description: `Reversal of ${entry.number}: ${entry.description}`,
      status: 'Posted',
      reversesId: entry.id,
      linkedType: entry.linkedType,
      linkedId: entry.linkedId,
      linkedLabel: entry.linkedLabel,
      lines: entry.lines.map((line) => ({ ...line, id: `jl-${crypto.randomUUID()}`, debit: line.credit, credit: line.debit })),
    });
    this.entries.replace(id, (current) => ({ ...current, reversedById: reversal.id, updatedAt: reversal.createdAt }));
    return reversal;
  }

  async updateDraft(id: string, input: JournalEntryInput): Promise<JournalEntry> {
    await this.opened();
    this.draft(id, 'editPosted');
    this.checkEntry(input);
    const fields = { date: input.date, description: input.description.trim(), status: input.post ? ('Posted' as const) : ('Draft' as const), lines: this.linesOf(input), updatedAt: this.stamp() };
    return this.entries.replace(id, (current) => ({ ...current, ...fields }));
  }

  async deleteDraft(id: string): Promise<void> {
    await this.opened();
    this.draft(id, 'deletePosted');
    this.entries.remove(id);
  }

  async postDraft(id: string): Promise<JournalEntry> {
    await this.opened();
    const entry = this.draft(id, 'alreadyPosted');
    if (periodForDate(entry.date, this.periods.all())?.isClosed) throw accountingRefusal('PERIOD_CLOSED', CLOSED_PERIOD_KEY);
    if (entryTotals(entry.lines).difference !== 0) throw accountingRefusal('VALIDATION', 'validation.unbalanced');
    const updatedAt = this.stamp();
    return this.entries.replace(id, (current) => ({ ...current, status: 'Posted', updatedAt }));
  }

  async listFiscalYears(): Promise<FiscalYear[]> {
    await this.opened();
    return this.years.all();
  }

  async createFiscalYear(label: string, startMonth: number, firstYear: number): Promise<FiscalYear> {
    await this.opened();
    const name = label.trim();
    if (!name) throw accountingRefusal('VALIDATION', 'validation.yearLabel');
    if (this.years.all().some((year) => year.label.trim().toLowerCase() === name.toLowerCase())) throw accountingRefusal('VALIDATION', 'validation.yearLabelTaken');
    const year: FiscalYear = { id: `fy-${crypto.randomUUID()}`, label: name, startMonth };
    const months = monthlyPeriods(year, firstYear);
    const existing = this.periods.all();
    const inside = (day: string) => existing.some((period) => period.start <= day && day <= period.end);
    if (months.some((month) => inside(month.start) || inside(month.end))) throw accountingRefusal('VALIDATION', 'validation.yearOverlap');
    this.years.save([...this.years.all(), year]);
    this.periods.save([...existing, ...months]);
    return year;
  }

  async listPeriods(): Promise<FiscalPeriod[]> {
    await this.opened();
    return this.periods.all();
  }

  async closePeriod(id: string): Promise<FiscalPeriod> {
    await this.opened();
    const period = this.periods.get(id);
    if (period.isClosed) throw accountingRefusal('INVALID_TRANSITION', 'serviceErrors.alreadyClosed');
    if (period.end >= localDateIso(this.now())) throw accountingRefusal('INVALID_TRANSITION', 'serviceErrors.notEnded');
    return this.periods.replace(id, (current) => ({ ...current, isClosed: true }));
  }

  async profitAndLoss(start: string, end: string) {
    await this.opened();
    const { totalIncome, totalExpense, netIncome } = profitAndLossStatement(this.accounts.all(), this.entries.all(), start, end);
    return { start, end, totalIncome, totalExpense, netIncome };
  }

  async balanceSheet(asOf: string) {
    await this.opened();
    const { totalAssets, totalLiabilities, totalEquity } = balanceSheetStatement(this.accounts.all(), this.entries.all(), asOf);
    return { asOf, totalAssets, totalLiabilities, totalEquity };
  }
}
