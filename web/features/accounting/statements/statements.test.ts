// @vitest-environment node
import { afterEach, describe, expect, it } from 'vitest';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import { aLine, anAccount, anEntry, aPeriod } from '../testing/ledgerBuilders';
import { accountBalances } from './accountBalances';
import { DEFAULT_JOURNAL_FILTERS, filterJournal, journalStatusCounts, type JournalFilters } from './filterJournal';
import { accountingOverview, monthlyTrend } from './overviewFigures';
import { reportRange } from './reportRange';
import { balanceSheetStatement, profitAndLossStatement } from './statements';

afterEach(() => setModuleLanguage('en'));

const CHART = [
  anAccount({ code: '1010', name: 'Operating bank account', type: 'asset', subtype: 'bank' }),
  anAccount({ code: '1000', name: 'Cash on hand', type: 'asset', subtype: 'cash' }),
  anAccount({ code: '2000', type: 'liability', subtype: 'accounts_payable' }),
  anAccount({ code: '3000', type: 'equity', subtype: 'owner_equity' }),
  anAccount({ code: '4000', type: 'income', subtype: 'sales_income' }),
  anAccount({ code: '5000', type: 'expense', subtype: 'cost_of_goods_sold' }),
  anAccount({ code: '6000', name: 'Rent' }),
  anAccount({ code: '6900', type: 'expense', subtype: 'other_expense' }),
];

const OPENING = anEntry({ id: 'open', date: '2026-01-01', lines: [aLine('1010', 1000), aLine('3000', -1000)] });
const SALE = anEntry({ id: 'sale', date: '2026-03-05', lines: [aLine('1010', 500), aLine('4000', -500), aLine('5000', 200), aLine('1000', -200)] });
const RENT = anEntry({ id: 'rent', date: '2026-03-01', lines: [aLine('6000', 300), aLine('2000', -300)] });
const FEE = anEntry({ id: 'fee', date: '2026-02-10', lines: [aLine('6900', 12.5), aLine('1010', -12.5)] });
const LEDGER = [OPENING, SALE, RENT, FEE];

describe('statements', () => {
  it('a reversal nets its entry to 0, a draft and a line on an unknown account change nothing', () => {
    const reversal = anEntry({ id: 'rev', date: RENT.date, reversesId: 'rent', lines: [aLine('6000', -300), aLine('2000', 300)] });
    const draft = anEntry({ id: 'draft', status: 'Draft', lines: [aLine('6000', 999), aLine('1010', -999)] });
    const stray = anEntry({ id: 'stray', lines: [aLine('9999', 50), aLine('1010', -50)] });
    const balances = accountBalances(CHART, [RENT, reversal, draft]);
    expect([...balances.values()].every((balance) => balance === 0)).toBe(true);
    expect(accountBalances(CHART, [stray]).get('acc-1010')).toBe(-50);
  });

  it('keeps balances on each account’s normal side', () => {
    const balances = accountBalances(CHART, LEDGER);
    expect(Object.fromEntries(balances)).toMatchObject({ 'acc-1010': 1487.5, 'acc-1000': -200, 'acc-2000': 300, 'acc-3000': 1000, 'acc-4000': 500, 'acc-6000': 300 });
  });

  it('a profit and loss over March leaves February out and zero accounts unlisted', () => {
    const pl = profitAndLossStatement(CHART, LEDGER, '2026-03-01', '2026-03-31');
    expect(pl).toMatchObject({ totalIncome: 500, totalCogs: 200, grossProfit: 300, totalOperating: 300, totalExpense: 500, netIncome: 0 });
    expect([pl.income, pl.cogs, pl.expenses].map((lines) => lines.map((line) => line.account.code))).toEqual([['4000'], ['5000'], ['6000']]);
  });

  it('the balance sheet carries every year’s earnings and balances for balanced entries', () => {
    const sheet = balanceSheetStatement(CHART, LEDGER, '2026-03-31');
    expect(sheet).toMatchObject({ totalAssets: 1287.5, totalLiabilities: 300, earnings: -12.5, totalEquity: 987.5, balanced: true });
    expect(sheet.assets.map((line) => [line.account.code, line.amount])).toEqual([
      ['1000', -200],
      ['1010', 1487.5],
    ]);
  });

  it('a stored unbalanced posted entry unbalances the sheet', () => {
    const broken = anEntry({ id: 'broken', lines: [aLine('1010', 100), aLine('3000', -90)] });
    expect(balanceSheetStatement(CHART, [...LEDGER, broken], '2026-12-31').balanced).toBe(false);
  });
});

describe('reportRange on 15 March', () => {
  const MARCH_15 = new Date(2026, 2, 15, 10);
  it.each([
    ['this-month', { from: '2026-03-01', to: '2026-03-31' }],
    ['last-month', { from: '2026-02-01', to: '2026-02-28' }],
    ['this-quarter', { from: '2026-01-01', to: '2026-03-31' }],
    ['ytd', { from: '2026-01-01', to: '2026-03-15' }],
    ['last-year', { from: '2025-01-01', to: '2025-12-31' }],
    ['custom', undefined],
  ] as const)('%s', (preset, range) => expect(reportRange(preset, MARCH_15)).toEqual(range));

  it.each([
    [new Date(2024, 2, 15), { from: '2024-02-01', to: '2024-02-29' }],
    [new Date(2026, 0, 15), { from: '2025-12-01', to: '2025-12-31' }],
  ])('last month before %s', (now, range) => expect(reportRange('last-month', now)).toEqual(range));

});

describe('overview figures', () => {
  it('the January trend starts in August, with short month names in the language shown', () => {
    setModuleLanguage('es');
    const trend = monthlyTrend(CHART, LEDGER, 6, new Date(2026, 0, 20));
    expect(trend.map((month) => month.key)).toEqual(['2025-08', '2025-09', '2025-10', '2025-11', '2025-12', '2026-01']);
    expect(trend[0].label.toLowerCase()).toContain('ago');
  });

  it('counts cash and bank to today, drafts, and the ended months still open', () => {
    const periods = [aPeriod('2026-01-01', '2026-01-31', true), aPeriod('2026-02-01', '2026-02-28', false), aPeriod('2026-03-01', '2026-03-31', false)];
    const draft = anEntry({ id: 'draft', status: 'Draft', lines: [] });
    const later = anEntry({ id: 'later', date: '2026-03-20', lines: [aLine('1010', 50), aLine('3000', -50)] });
    const figures = accountingOverview(CHART, [...LEDGER, draft, later], { from: '2026-03-01', to: '2026-03-31' }, periods, new Date(2026, 2, 15));
    expect({ cash: figures.cash, drafts: figures.drafts, toClose: figures.toClose.map((period) => period.start), net: figures.pl.netIncome }).toEqual({
      cash: 1287.5,
      drafts: 1,
      toClose: ['2026-02-01'],
      net: 50 - 50,
    });
  });
});

describe('filterJournal', () => {
  const INVOICE = anEntry({ id: 'inv', date: '2026-03-05', linkedType: 'invoice', linkedLabel: 'INV-1010', lines: [aLine('1000', 80), aLine('4000', -80)] });
  const REVERSAL = anEntry({ id: 'inv-rev', date: '2026-03-06', linkedType: 'invoice', reversesId: 'inv', lines: [aLine('4000', 80), aLine('1000', -80)] });
  const MEMO = anEntry({ id: 'memo', date: '2026-03-05', createdAt: '2026-03-05T08:00:00.000Z', lines: [aLine('6000', 5, 'ref 1010'), aLine('2000', -5)] });
  const JOURNAL = [RENT, INVOICE, REVERSAL, MEMO, SALE, FEE];
  const ids = (filters: Partial<JournalFilters>) => filterJournal(JOURNAL, CHART, { ...DEFAULT_JOURNAL_FILTERS, ...filters }, new Date(2026, 2, 15)).map((entry) => entry.id);

  it.each<[string, Partial<JournalFilters>, string[]]>([
    ['newest first, ties by creation', {}, ['inv-rev', 'inv', 'sale', 'memo', 'rent', 'fee']],
    ['oldest first', { sort: 'oldest' }, ['fee', 'rent', 'memo', 'inv', 'sale', 'inv-rev']],
    ['largest first, ties in list order', { sort: 'amount' }, ['sale', 'rent', 'inv', 'inv-rev', 'fee', 'memo']],
    ['manual hides a linked reversal', { source: 'manual' }, ['sale', 'memo', 'rent', 'fee']],
    ['one source', { source: 'invoice' }, ['inv-rev', 'inv']],
    ['one account', { accountId: 'acc-2000' }, ['memo', 'rent']],
    ['last month', { preset: 'last-month' }, ['fee']],
    ['a custom range open at its start', { preset: 'custom', from: '', to: '2026-03-01' }, ['rent', 'fee']],
    ['query 1010: account code, label or memo', { query: ' 1010 ' }, ['inv', 'sale', 'memo', 'fee']],
    ['query by account name', { query: 'RENT' }, ['memo', 'rent']],
  ])('%s', (_, filters, expected) => expect(ids(filters)).toEqual(expected));

  it('counts the statuses of the filtered list', () => {
    expect(journalStatusCounts([RENT, anEntry({ id: 'd', status: 'Draft' })])).toEqual({ All: 2, Draft: 1, Posted: 1 });
  });
});
