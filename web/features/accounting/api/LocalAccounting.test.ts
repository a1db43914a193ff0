import { afterEach, describe, expect, it } from 'vitest';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import { anInvoice } from '../../invoices/testing';
import type { JournalEntryInput } from '../model/LedgerRecords';
import type { LedgerState } from '../model/LedgerState';
import { entryTotals } from '../rules/entryRules';
import { balanceSheetStatement } from '../statements/statements';
import { AccountingError } from './AccountingError';
import { LocalAccounting, localAccountingKey } from './LocalAccounting';
import { seedAccounting } from './seedAccounting';

afterEach(() => {
  localStorage.clear();
  setModuleLanguage('en');
});

const STORE = { id: 's1', revenueFactor: 0.46 };
const MARCH_1 = new Date(2026, 2, 1, 10);
const JANUARY_2 = new Date(2026, 0, 2, 10);

const byCode = (state: LedgerState, code: string) => state.accounts.find((account) => account.code === code)!;
const openingDebit = (state: LedgerState, code: string) =>
  state.entries.find((entry) => entry.description === 'Opening balances')!.lines.find((line) => line.accountId === byCode(state, code).id)!.debit;

describe('seedAccounting', () => {
  const seeded = seedAccounting(STORE, [], [], MARCH_1);

  it('holds the default chart, 6500 inactive, ten defaults, the opening scaled by the store', () => {
    expect(seeded.accounts.map((account) => account.id)).toHaveLength(25);
    expect(new Set(seeded.accounts.map((account) => account.id)).size).toBe(25);
    expect(seeded.accounts.filter((account) => !account.isActive).map((account) => account.code)).toEqual(['6500']);
    expect(seeded.accounts.filter((account) => account.isDefault)).toHaveLength(10);
    expect(openingDebit(seeded, '1000')).toBe(1610);
  });

  it('balances every posted entry and the sheet, nets the mis-posting to 0 and links its reversal', () => {
    const posted = seeded.entries.filter((entry) => entry.status === 'Posted');
    expect(posted.filter((entry) => entryTotals(entry.lines).difference !== 0)).toEqual([]);
    expect(balanceSheetStatement(seeded.accounts, seeded.entries, '2026-03-01').balanced).toBe(true);
    const advertising = byCode(seeded, '6500').id;
    const reversal = seeded.entries.find((entry) => entry.reversesId)!;
    const reversed = seeded.entries.find((entry) => entry.id === reversal.reversesId)!;
    expect(reversed).toMatchObject({ reversedById: reversal.id, date: '2026-02-12' });
    expect(reversal.description).toBe(`Reversal of ${reversed.number}: Office supplies — printer paper and toner`);
    expect([reversed, reversal].flatMap((entry) => entry.lines).filter((line) => line.accountId === advertising).reduce((sum, line) => sum + line.debit - line.credit, 0)).toBe(0);
  });

  it('numbers by date, newest first, two drafts today, last year closed and last month open', () => {
    expect(seeded.entries.at(-1)).toMatchObject({ number: 'JE-0001', description: 'Opening balances', date: '2025-12-31', createdAt: '2025-12-31T09:00:00.000Z' });
    const dates = seeded.entries.map((entry) => entry.date);
    expect(dates).toEqual([...dates].sort().reverse());
    expect(seeded.entries.filter((entry) => entry.status === 'Draft').map((entry) => entry.date)).toEqual(['2026-03-01', '2026-03-01']);
    expect(seeded.years.map((year) => year.label)).toEqual(['FY2025', 'FY2026']);
    const closed = seeded.periods.filter((period) => period.isClosed).map((period) => period.start);
    expect(closed).toHaveLength(13);
    expect(closed.at(-1)).toBe('2026-01-01');
  });

  it('on 2 January keeps nothing after that day: a two-day POS summary and no mid-month entries', () => {
    const early = seedAccounting(STORE, [], [], JANUARY_2);
    expect(early.entries.every((entry) => entry.date <= '2026-01-02')).toBe(true);
    expect(early.entries.map((entry) => entry.description).sort()).toEqual(
      ['Accrued utilities — January', 'Opening balances', 'Owner contribution — new tire balancer', 'POS sales summary — January (month to date)', 'Rent — January'].sort(),
    );
  });

  it('books an invoice’s delivery fee as other income, so the sale balances', () => {
    const invoice = anInvoice({ status: 'Paid', invoiceDate: '2026-02-03', subtotal: 100, tax: 8, total: 123, payments: [{ id: 'p', amount: 123, paidAt: '2026-02-04T15:00:00Z', method: 'Cash', note: '', createdBy: '' }] });
    const state = seedAccounting(STORE, [invoice], [], MARCH_1);
    const sale = state.entries.find((entry) => entry.linkedType === 'invoice')!;
    const payment = state.entries.find((entry) => entry.linkedType === 'invoice_payment')!;
    expect(entryTotals(sale.lines)).toEqual({ debit: 181, credit: 181, difference: 0 });
    expect(sale.lines.find((line) => line.accountId === byCode(state, '4900').id)?.credit).toBe(15);
    expect([sale.createdBy, payment.createdBy, payment.date, payment.description]).toEqual(['System', 'System', '2026-02-04', `Cash payment from ${invoice.customerName}`]);
  });
});

const storeAt = (now: Date, state = seedAccounting(STORE, [], [], now)) => {
  localStorage.setItem(localAccountingKey(STORE.id), JSON.stringify(state));
  return { service: new LocalAccounting(STORE.id, async () => state, 'Clerk', { latencyMs: 0, now: () => now }), state };
};

const refusal = (work: Promise<unknown>) => work.then(() => undefined, (failure: unknown) => failure as AccountingError);

describe('LocalAccounting', () => {
  it('seeds once on the first read and numbers the next entry one above the highest', async () => {
    const { service, state } = storeAt(MARCH_1);
    localStorage.setItem(localAccountingKey(STORE.id), '{not json');
    const [rentAccount, bank] = [byCode(state, '6000').id, byCode(state, '1010').id];
    const created = await service.createEntry({ date: '2026-03-01', description: ' Rent ', post: true, lines: [{ accountId: rentAccount, debit: 5 }, { accountId: '' }, { accountId: bank, credit: 5 }] });
    expect(created).toMatchObject({ number: `JE-${String(state.entries.length + 1).padStart(4, '0')}`, description: 'Rent', createdBy: 'Clerk', status: 'Posted' });
    expect(created.lines).toHaveLength(2);
    expect((await service.listEntries())[0].id).toBe(created.id);
  });

  const entryOn = (state: LedgerState, date: string, fields: Partial<JournalEntryInput> = {}): JournalEntryInput => ({
    date,
    description: 'Fee',
    post: true,
    lines: [
      { accountId: byCode(state, '6900').id, debit: 2 },
      { accountId: byCode(state, '1010').id, credit: 2 },
    ],
    ...fields,
  });

  it.each([
    ['en', 'That date falls in a closed period.'],
    ['es', 'Esa fecha cae en un período cerrado.'],
  ] as const)('refuses a posting in a closed period as PERIOD_CLOSED in %s', async (language, message) => {
    setModuleLanguage(language);
    const { service, state } = storeAt(MARCH_1);
    expect(await refusal(service.createEntry(entryOn(state, '2026-01-15')))).toMatchObject({ code: 'PERIOD_CLOSED', message });
    expect(await service.createEntry(entryOn(state, '2026-01-15', { post: false }))).toMatchObject({ status: 'Draft' });
  });

  it('words each refusal of its own checks', async () => {
    const { service, state } = storeAt(MARCH_1);
    const draft = state.entries.find((entry) => entry.status === 'Draft')!;
    const posted = state.entries.find((entry) => entry.status === 'Posted' && !entry.reversedById && !entry.reversesId)!;
    const payroll = byCode(state, '6100');
    const periods = state.periods;
    const february = periods.find((period) => period.start === '2026-02-01')!;
    const checks: Array<[Promise<unknown>, string, string]> = [
      [service.updateAccount({ id: 'nope', rowVersion: 1 }, { ...payroll }), 'NOT_FOUND', 'Account not found.'],
      [service.updateAccount({ id: payroll.id, rowVersion: 0 }, { ...payroll, name: 'Wages' }), 'CONFLICT', 'Someone else changed this account. Reload and retry.'],
      [service.updateAccount(payroll, { ...payroll, parentId: payroll.id }), 'VALIDATION', 'An account can’t be its own parent.'],
      [service.setAccountActive(byCode(state, '1000'), false), 'VALIDATION', 'Default accounts can’t be deactivated.'],
      [service.reverseEntry('nope', '2026-03-01'), 'NOT_FOUND', 'Entry not found.'],
      [service.reverseEntry(draft.id, '2026-03-01'), 'INVALID_TRANSITION', 'Only posted entries can be reversed, once.'],
      [service.reverseEntry(posted.id, '2025-06-01'), 'PERIOD_CLOSED', 'The reversal date falls in a closed period.'],
      [service.updateDraft(posted.id, entryOn(state, '2026-03-01')), 'INVALID_TRANSITION', 'Posted entries can’t be edited; reverse them instead.'],
      [service.deleteDraft(posted.id), 'INVALID_TRANSITION', 'Posted entries can’t be deleted; reverse them instead.'],
      [service.postDraft(posted.id), 'INVALID_TRANSITION', 'Already posted.'],
      [service.createFiscalYear('  ', 1, 2027), 'VALIDATION', 'Enter a label (e.g. FY2027).'],
      [service.createFiscalYear('fy2026', 1, 2027), 'VALIDATION', 'A fiscal year with that label already exists.'],
      [service.createFiscalYear('FY-mid', 12, 2026), 'VALIDATION', 'Those months overlap an existing fiscal year.'],
      [service.closePeriod('nope'), 'NOT_FOUND', 'Period not found.'],
      [service.closePeriod(periods[0].id), 'INVALID_TRANSITION', 'Already closed.'],
      [service.closePeriod(periods.find((period) => period.start === '2026-03-01')!.id), 'INVALID_TRANSITION', 'A period can be closed once it has ended.'],
    ];
    for (const [work, code, message] of checks) expect(await refusal(work)).toMatchObject({ code, message });
    expect(await service.closePeriod(february.id)).toMatchObject({ isClosed: true });
  });

  it('a refused update writes nothing', async () => {
    const { service, state } = storeAt(MARCH_1);
    const before = localStorage.getItem(localAccountingKey(STORE.id));
    const rentAccount = byCode(state, '6000');
    await refusal(service.updateAccount(rentAccount, { ...rentAccount, code: '6100' }));
    await refusal(service.updateAccount({ ...rentAccount, rowVersion: 7 }, { ...rentAccount, name: 'Lease' }));
    expect(localStorage.getItem(localAccountingKey(STORE.id))).toBe(before);
  });

  it('posting a stored unbalanced draft is refused and the draft stays', async () => {
    const seeded = seedAccounting(STORE, [], [], MARCH_1);
    const draft = seeded.entries.find((entry) => entry.status === 'Draft')!;
    draft.lines[0].debit += 1;
    const { service } = storeAt(MARCH_1, seeded);
    expect(await refusal(service.postDraft(draft.id))).toMatchObject({ code: 'VALIDATION', message: 'Debits and credits must be equal.' });
    expect((await service.listEntries()).find((entry) => entry.id === draft.id)?.status).toBe('Draft');
  });

  it('keeps the history of a deactivated account', async () => {
    const { service, state } = storeAt(MARCH_1);
    const payroll = byCode(state, '6100');
    expect(await service.setAccountActive(payroll, false)).toMatchObject({ isActive: false, rowVersion: 2 });
    expect((await service.listEntries()).some((entry) => entry.lines.some((line) => line.accountId === payroll.id))).toBe(true);
  });
});
