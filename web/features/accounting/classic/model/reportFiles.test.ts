// @vitest-environment node
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { ProfitLossSummary, TaxSummary } from './ClassicAccountingRecords';
import { csvAmount } from './csvAmount';
import { expectCsvHeader } from './expectCsvHeader';
import { reportPresetRange } from './reportPresetRange';
import { profitLossCsv, taxSummaryCsv } from './reportCsv';
import { taxYears } from './taxYears';

const HEADER = 'Category,Item Name,Description';

describe('expectCsvHeader', () => {
  it.each([
    ['the header alone', HEADER],
    ['LF rows', `${HEADER}\nA,B,C`],
    ['CR LF rows', `${HEADER}\r\nA,B,C\r\n`],
    ['a byte-order mark', `\uFEFF${HEADER}\r\nA,B,C`],
    ['blanks around the line', `  ${HEADER}\t\nA,B,C`],
  ])('passes %s', (_title, text) => expect(() => expectCsvHeader(text, HEADER)).not.toThrow());

  it.each([
    ['reordered columns', 'Item Name,Category,Description\n'],
    ['blanks between columns', 'Category, Item Name,Description\n'],
    ['another letter case', 'category,Item Name,Description'],
    ['an empty answer', ''],
    ['the header on the second line', `\n${HEADER}`],
  ])('refuses %s', (_title, text) => expect(() => expectCsvHeader(text, HEADER)).toThrow('Unexpected CSV format'));
});

describe('reportPresetRange', () => {
  it.each([
    ['2026-03-09', 'month', '2026-03-01'],
    ['2026-03-09', 'quarter', '2026-01-01'],
    ['2026-03-09', 'year', '2026-01-01'],
    ['2026-08-20', 'month', '2026-08-01'],
    ['2026-08-20', 'quarter', '2026-07-01'],
    ['2026-08-20', 'year', '2026-01-01'],
    ['2026-12-31', 'quarter', '2026-10-01'],
    ['2026-04-01', 'quarter', '2026-04-01'],
  ] as const)('on %s the %s starts on %s and ends today', (today, preset, start) => {
    expect(reportPresetRange(preset, today)).toEqual({ start, end: today });
  });

  afterEach(() => vi.useRealTimers());

  it('takes today in New York, which the UTC date runs ahead of in the evening', () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date('2026-03-10T03:30:00Z'));
    expect(reportPresetRange('quarter')).toEqual({ start: '2026-01-01', end: '2026-03-09' });
  });

  it('offers six tax years in December, newest first, from the device clock', () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date(2026, 11, 31, 12));
    expect(taxYears()).toEqual([2026, 2025, 2024, 2023, 2022, 2021]);
  });
});

describe('CSV amounts', () => {
  it.each([
    [1234.5, '1234.50'],
    [0, '0.00'],
    [0.125, '0.13'],
    [-0.125, '-0.13'],
    [1.005, '1.01'],
    [-0.001, '0.00'],
    [0.1 + 0.2, '0.30'],
    [-1234567.891, '-1234567.89'],
  ])('%d is written %s', (value, text) => expect(csvAmount(value)).toBe(text));
});

const PNL: ProfitLossSummary = {
  income_rows: [
    { account_id: 'a1', account_name: 'Sales', total: 100 },
    { account_id: 'a2', account_name: 'Rent, Office', total: -0.125 },
  ],
  cogs_rows: [],
  expense_rows: [],
  total_income: 99.875,
  total_cogs: 0,
  gross_profit: 99.875,
  total_expenses: 0,
  net_profit: 99.875,
};

describe('profitLossCsv', () => {
  it('writes income only with all five totals, LF between lines and none after the last', () => {
    expect(profitLossCsv(PNL)).toBe(
      [
        'Section,Account,Amount',
        'Income,Sales,100.00',
        'Income,"Rent, Office",-0.13',
        ',Total Income,99.88',
        ',Total COGS,0.00',
        ',Gross Profit,99.88',
        ',Total Expenses,0.00',
        ',Net Profit,99.88',
      ].join('\n'),
    );
  });

  it.each([
    ['=HYPERLINK("http://x")', `"'=HYPERLINK(""http://x"")"`],
    ['+1', "'+1"],
    ['-Refunds', "'-Refunds"],
    ['@SUM(A1)', "'@SUM(A1)"],
    ['Say "hi"', '"Say ""hi"""'],
    ['two\rlines', '"two\rlines"'],
    ['two\nlines', '"two\nlines"'],
  ])('writes an account named %j as %s, its amount unguarded', (name, cell) => {
    const text = profitLossCsv({ ...PNL, income_rows: [], expense_rows: [{ account_id: 'e', account_name: name, total: -5 }], total_expenses: -5 });
    expect(text).toContain(`\n,Gross Profit,99.88\nExpenses,${cell},-5.00\n,Total Expenses,-5.00\n`);
  });
});

describe('taxSummaryCsv', () => {
  const TAX: TaxSummary = {
    gross_income: 5000,
    deductible_expenses: [
      { category_name: 'Office', total: 120.5 },
      { category_name: '=1+1', total: 0.125 },
      { category_name: 'Travel, Meals', total: 10 },
    ],
    total_deductible_expenses: 130.625,
    total_cogs: 2000,
    net_taxable_income: -1.5,
  };

  it('writes its lines in order, the rows indented and guarded', () => {
    expect(taxSummaryCsv(TAX)).toBe(
      [
        'Item,Amount',
        'Gross Income,5000.00',
        ',',
        'Deductible Expenses,',
        '  Office,120.50',
        "  '=1+1,0.13",
        '"  Travel, Meals",10.00',
        'Total Deductible Expenses,130.63',
        'Total COGS,2000.00',
        'Net Taxable Income,-1.50',
      ].join('\n'),
    );
  });

  it('keeps the deductible heading without rows', () => {
    expect(taxSummaryCsv({ ...TAX, deductible_expenses: [], total_deductible_expenses: 0 }).split('\n').slice(3, 5)).toEqual(['Deductible Expenses,', 'Total Deductible Expenses,0.00']);
  });
});
