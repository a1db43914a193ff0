// @vitest-environment node
import { afterEach, describe, expect, it } from 'vitest';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import { aLine, anAccount, anEntry, aPeriod } from '../testing/ledgerBuilders';
import { DEFAULT_JOURNAL_FILTERS } from '../statements/filterJournal';
import { profitAndLossStatement } from '../statements/statements';
import { accountAmountIn, accountStartValues, withAccountSubtype, withAccountType } from './accounts/accountForm';
import { chartView, DEFAULT_CHART_FILTERS } from './accounts/chartView';
import { entryAccounts, journalView } from './journal/journalView';
import { marginPercent, keyBalanceAccounts, topExpenses, trendScale } from './overview/overviewView';
import { defaultFirstYear, orderedYears, periodStatus, shownYear } from './periods/periodFigures';

afterEach(() => setModuleLanguage('en'));

const BANK = anAccount({ code: '1010', name: 'Bank', type: 'asset', subtype: 'bank' });
const RENT = anAccount({ code: '6000', name: 'Rent' });
const SUPPLIES = anAccount({ code: '6100', name: 'Supplies' });
const FEES = anAccount({ code: '6200', name: 'Fees' });
const ACCOUNTS = [BANK, RENT, SUPPLIES, FEES];

const manyEntries = (count: number) => Array.from({ length: count }, (_, i) => anEntry({ id: String(i + 1), date: `2026-03-${String(i + 1).padStart(2, '0')}`, lines: [aLine('6000', 10), aLine('1010', -10)] }));

describe('journal view', () => {
  it.each([
    { title: 'thirteen entries on page 2 show row 13 of 13', count: 13, held: 2, page: 2, pages: 2, first: 13, last: 13 },
    { title: 'a page held beyond the list is lowered to its last', count: 5, held: 3, page: 1, pages: 1, first: 1, last: 5 },
    { title: 'twelve fill one page', count: 12, held: 1, page: 1, pages: 1, first: 1, last: 12 },
    { title: 'no entries still make one page, with no rows', count: 0, held: 1, page: 1, pages: 1, first: 0, last: 0 },
  ])('$title', ({ count, held, page, pages, first, last }) => {
    const view = journalView(manyEntries(count), ACCOUNTS, DEFAULT_JOURNAL_FILTERS, held);
    expect({ page: view.page, pages: view.pages, first: view.first, last: view.last, rows: view.rows.length }).toEqual({ page, pages, first, last, rows: last - first + (count ? 1 : 0) });
  });

  it('counts every status before the status tab, and totals only posted entries that are neither reversed nor reversals', () => {
    const entries = [
      anEntry({ id: 'a', lines: [aLine('6000', 100), aLine('1010', -100)], reversedById: 'r' }),
      anEntry({ id: 'r', reversesId: 'a', lines: [aLine('1010', 100), aLine('6000', -100)] }),
      anEntry({ id: 'b', lines: [aLine('6000', 40), aLine('1010', -40)] }),
      anEntry({ id: 'd', status: 'Draft', lines: [aLine('6000', 7), aLine('1010', -7)] }),
    ];
    const view = journalView(entries, ACCOUNTS, { ...DEFAULT_JOURNAL_FILTERS, tab: 'Posted' }, 1);
    expect(view.counts).toEqual({ All: 4, Draft: 1, Posted: 3 });
    expect(view.shown.map((entry) => entry.id)).not.toContain('d');
    expect(view.postedTotal).toBe(40);
  });

  it('names the first credited account, then the first debited one, and counts the lines beyond two', () => {
    const entry = anEntry({ id: 'x', lines: [aLine('6000', 50), aLine('6100', 30), aLine('6200', 20), aLine('1010', -100)] });
    const byId = new Map(ACCOUNTS.map((account) => [account.id, account]));
    expect(entryAccounts(entry, byId)).toEqual({ from: 'Bank', to: 'Rent', moreLines: 2 });
    expect(entryAccounts(anEntry({ id: 'y', lines: [aLine('9999', 5), aLine('1010', -5)] }), byId)).toEqual({ from: 'Bank', to: null, moreLines: 0 });
  });
});

describe('chart of accounts view', () => {
  const chart = [
    anAccount({ code: '1010', name: 'Operating bank', type: 'asset', subtype: 'bank' }),
    anAccount({ code: '1300', name: 'Prepaid items', type: 'asset', subtype: 'other_asset' }),
    anAccount({ code: '4000', name: 'Sales', type: 'income', subtype: 'sales_income' }),
    anAccount({ code: '6500', name: 'Payroll', isActive: false }),
    anAccount({ code: '6000', name: 'Rent' }),
  ];
  const balances = new Map([
    ['acc-1010', 500],
    ['acc-1300', 25.5],
    ['acc-6000', 300],
  ]);

  it.each([
    { title: 'active accounts by default', filters: {}, codes: ['1010', '1300', '4000', '6000'] },
    { title: 'the inactive account alone', filters: { status: 'inactive' as const }, codes: ['6500'] },
    { title: 'a subtype label alone finds 1300', filters: { query: ' other asset ' }, codes: ['1300'] },
    { title: 'a code finds its account', filters: { query: '600' }, codes: ['6000'] },
    { title: 'the income tab shows income only', filters: { type: 'income' as const }, codes: ['4000'] },
  ])('lists $title', ({ filters, codes }) => {
    const view = chartView(chart, balances, { ...DEFAULT_CHART_FILTERS, ...filters });
    expect(view.groups.flatMap((group) => group.accounts.map((account) => account.code))).toEqual(codes);
    expect(view.count).toBe(codes.length);
  });

  it('keeps every type tab’s count whatever tab is chosen, and sums each group', () => {
    const all = chartView(chart, balances, DEFAULT_CHART_FILTERS);
    const income = chartView(chart, balances, { ...DEFAULT_CHART_FILTERS, type: 'income' });
    expect(income.counts).toEqual(all.counts);
    expect(all.counts).toEqual({ all: 4, asset: 2, liability: 0, equity: 0, income: 1, expense: 1 });
    expect(all.groups.map((group) => [group.type, group.total])).toEqual([
      ['asset', 525.5],
      ['income', 0],
      ['expense', 300],
    ]);
  });

  it('searches the subtype label in the language shown', () => {
    setModuleLanguage('es');
    expect(chartView(chart, balances, { ...DEFAULT_CHART_FILTERS, query: 'otro activo' }).count).toBe(1);
    expect(chartView(chart, balances, { ...DEFAULT_CHART_FILTERS, query: 'other asset' }).count).toBe(0);
  });
});

describe('account form', () => {
  const expenses = [anAccount({ code: '6000' }), anAccount({ code: '6900' }), anAccount({ code: '5000', subtype: 'cost_of_goods_sold' })];

  it('proposes the next free code and follows the subtype while the code is untouched', () => {
    const start = accountStartValues(null, expenses);
    expect(start).toMatchObject({ code: '6010', type: 'expense', subtype: 'operating_expense', parentId: null });
    expect(withAccountSubtype(start, 'cost_of_goods_sold', expenses, true).code).toBe('5010');
    const typed = { ...start, code: '6150' };
    expect(withAccountSubtype(typed, 'cost_of_goods_sold', expenses, true).code).toBe('6150');
  });

  it('a new type takes its first subtype, drops the parent, and an existing account keeps its code', () => {
    const existing = { code: '6000', name: 'Rent', type: 'expense' as const, subtype: 'operating_expense' as const, parentId: 'acc-6900' };
    expect(withAccountType(existing, 'asset', expenses, false)).toEqual({ ...existing, type: 'asset', subtype: 'cash', parentId: null });
  });

  it('gives an entry’s amount on the account’s normal side', () => {
    const entry = anEntry({ id: 'e', lines: [aLine('6000', 80), aLine('1010', -80)] });
    expect(accountAmountIn(entry, RENT)).toBe(80);
    expect(accountAmountIn(entry, BANK)).toBe(-80);
    expect(accountAmountIn(entry, anAccount({ code: '2000', type: 'liability', subtype: 'accounts_payable' }))).toBe(0);
  });
});

describe('fiscal periods', () => {
  it.each([
    { title: 'the month that ended yesterday is ready to close', period: aPeriod('2026-03-01', '2026-03-31', false), status: 'Ready to close' },
    { title: 'the month starting today is current', period: aPeriod('2026-04-01', '2026-04-30', false), status: 'Current' },
    { title: 'a month starting tomorrow is future', period: aPeriod('2026-04-02', '2026-05-01', false), status: 'Future' },
    { title: 'a closed month stays closed', period: aPeriod('2026-03-01', '2026-03-31', true), status: 'Closed' },
  ])('on 1 April: $title', ({ period, status }) => {
    expect(periodStatus(period, '2026-04-01')).toBe(status);
  });

  it.each([
    { labels: [], year: 2027 },
    { labels: ['FY2026', 'FY2027'], year: 2028 },
    { labels: ['Launch year'], year: 2027 },
    { labels: ['FY2026-27'], year: 202628 },
  ])('after $labels in 2026 proposes $year', ({ labels, year }) => {
    expect(defaultFirstYear(labels, 2026)).toBe(year);
  });

  it('orders years newest first, a year without periods last, and opens on the year holding today', () => {
    const years = [
      { id: 'fy25', label: 'FY2025', startMonth: 1 },
      { id: 'empty', label: 'Spare', startMonth: 1 },
      { id: 'fy26', label: 'FY2026', startMonth: 1 },
    ];
    const periods = [
      { ...aPeriod('2025-01-01', '2025-01-31', true), fiscalYearId: 'fy25' },
      { ...aPeriod('2026-01-01', '2026-01-31', false), fiscalYearId: 'fy26' },
    ];
    expect(orderedYears(years, periods).map((year) => year.id)).toEqual(['fy26', 'fy25', 'empty']);
    expect(shownYear(years, periods, null, '2025-01-15')?.id).toBe('fy25');
    expect(shownYear(years, periods, 'empty', '2025-01-15')?.id).toBe('empty');
  });
});

describe('overview figures', () => {
  const chart = [BANK, RENT, anAccount({ code: '4000', type: 'income', subtype: 'sales_income' }), anAccount({ code: '6300', name: 'Stamps' })];

  it.each([
    { title: 'a margin rounded to a whole percent', entries: [aLine('1010', 300), aLine('4000', -300), aLine('6000', 199), aLine('1010', -199)], margin: 34 },
    { title: 'no margin without income', entries: [aLine('6000', 150), aLine('1010', -150)], margin: null },
  ])('$title', ({ entries, margin }) => {
    const pl = profitAndLossStatement(chart, [anEntry({ id: 'm', lines: entries })], '2026-03-01', '2026-03-31');
    expect(marginPercent(pl)).toBe(margin);
  });

  it('ranks expenses largest first and gives a tiny one a visible 3 % bar', () => {
    const pl = profitAndLossStatement(chart, [anEntry({ id: 'x', lines: [aLine('6000', 1000), aLine('6300', 1), aLine('1010', -1001)] })], '2026-03-01', '2026-03-31');
    expect(topExpenses(pl).map(({ line, width }) => [line.account.code, width])).toEqual([
      ['6000', 100],
      ['6300', 3],
    ]);
  });

  it('watches receivables, stock, payables, cards and account 2300 whatever its subtype', () => {
    const watched = keyBalanceAccounts([
      anAccount({ code: '1100', type: 'asset', subtype: 'accounts_receivable' }),
      anAccount({ code: '2300', type: 'liability', subtype: 'other_liability' }),
      anAccount({ code: '2400', type: 'liability', subtype: 'other_liability' }),
      BANK,
    ]);
    expect(watched.map((account) => account.code)).toEqual(['1100', '2300']);
  });

  it('scales the chart to the largest month, at least 1', () => {
    expect(trendScale([{ income: 0, expense: 0 }])).toBe(1);
    expect(trendScale([{ income: 40, expense: 90 }, { income: 60, expense: 10 }])).toBe(90);
  });
});
