// @vitest-environment node
import { afterEach, describe, expect, it } from 'vitest';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import type { JournalEntryInput } from '../model/LedgerRecords';
import { rangePresetLabel } from '../statements/reportRange';
import { aLine, anAccount, anEntry, aPeriod } from '../testing/ledgerBuilders';
import { accountCodeBase, codeRangeHint, nextAccountCode } from './accountCodes';
import { entriesForAccount, entryTotals, isReversible } from './entryRules';
import { fiscalYearRange, monthlyPeriods, validateFiscalYear } from './fiscalYears';
import { roundMoney } from './roundMoney';
import { linkedSourceLabel } from './linkedSourceLabel';
import { simpleCategoryAccounts, simpleEntryLines, simpleKindText, validateSimpleEntry, type SimpleEntry } from './simpleEntries';
import { validateAccount } from './validateAccount';
import { validateJournalEntry } from './validateJournalEntry';

afterEach(() => setModuleLanguage('en'));

describe('roundMoney', () => {
  it.each([
    [0.1 + 0.2, 0.3],
    [0.125, 0.13],
    [-0.125, -0.12],
  ])('%s rounds to %s', (amount, rounded) => expect(roundMoney(amount)).toBe(rounded));

  it('totals read missing amounts as 0', () => {
    expect(entryTotals([{ debit: 10.1 }, { debit: 0.2, credit: undefined }, { credit: 10 }])).toEqual({ debit: 10.3, credit: 10, difference: 0.3 });
  });
});

const ACCOUNTS = [anAccount({ code: '1010', type: 'asset', subtype: 'bank' }), anAccount({ code: '6000' }), anAccount({ code: '6500', name: 'Advertising', isActive: false })];
const MARCH_CLOSED = [aPeriod('2026-03-01', '2026-03-31', true)];
const entry = (fields: Partial<JournalEntryInput>): JournalEntryInput => ({
  date: '2026-03-10',
  description: 'Rent',
  post: true,
  lines: [
    { accountId: 'acc-6000', debit: 40 },
    { accountId: 'acc-1010', credit: 40 },
  ],
  ...fields,
});

describe('validateJournalEntry', () => {
  it.each<[string, Partial<JournalEntryInput>, Record<string, string>]>([
    ['a balanced entry', {}, {}],
    ['no date, blank description', { date: '', description: '  ' }, { date: 'Choose the entry date.', description: 'Add a description.' }],
    ['one line', { lines: [{ accountId: 'acc-6000', debit: 40 }] }, { lines: 'An entry needs at least two lines.' }],
    [
      'a blank middle line keeps the third line’s number',
      { lines: [{ accountId: 'acc-6000', debit: 40 }, { accountId: '' }, { accountId: 'acc-1010', credit: 40, debit: 5 }] },
      { 'lines.2.debit': 'Line 3 has both a debit and a credit — use one per line.' },
    ],
    ['an account with neither amount, and no balance message', { lines: [{ accountId: 'acc-6000' }, { accountId: 'acc-1010', credit: 40 }] }, { 'lines.0.debit': 'Line 1 needs a debit or a credit.' }],
    ['a line amount without account', { lines: [{ accountId: 'acc-6000', debit: 40 }, { accountId: '', credit: 40 }] }, { 'lines.1.accountId': 'Choose an account on line 2.' }],
    ['a negative amount', { lines: [{ accountId: 'acc-6000', debit: -40 }, { accountId: 'acc-1010', credit: 40 }] }, { 'lines.0.debit': 'Line 1 has a negative amount.' }],
    [
      'an inactive account before its amount',
      { lines: [{ accountId: 'acc-6500' }, { accountId: 'acc-1010', credit: 40 }] },
      { 'lines.0.accountId': 'Advertising is inactive.', 'lines.0.debit': 'Line 1 needs a debit or a credit.' },
    ],
    ['credits only', { lines: [{ accountId: 'acc-6000', credit: 40 }, { accountId: 'acc-1010', credit: 40 }] }, { balance: 'The entry has no amounts.' }],
    ['unequal sides', { lines: [{ accountId: 'acc-6000', debit: 40 }, { accountId: 'acc-1010', credit: 39.99 }] }, { balance: 'Debits and credits must be equal.' }],
  ])('%s', (_, fields, errors) => {
    const result = validateJournalEntry(entry(fields), ACCOUNTS, []);
    expect(result).toEqual(errors);
    expect(Object.keys(result)).toEqual(Object.keys(errors));
  });

  it.each<[string, Partial<JournalEntryInput>, Record<string, string>]>([
    ['posted in a closed period', {}, { date: 'That date falls in a closed period.' }],
    ['a draft in a closed period', { post: false }, {}],
    ['posted on a day no period covers', { date: '2026-04-02' }, {}],
  ])('%s', (_, fields, errors) => expect(validateJournalEntry(entry(fields), ACCOUNTS, MARCH_CLOSED)).toEqual(errors));

  it('puts the closed period after every other refusal and names it in Spanish', () => {
    setModuleLanguage('es');
    const errors = validateJournalEntry(entry({ description: '' }), ACCOUNTS, MARCH_CLOSED);
    expect(Object.entries(errors)).toEqual([
      ['description', 'Añade una descripción.'],
      ['date', 'Esa fecha cae en un período cerrado.'],
    ]);
  });
});

describe('validateAccount', () => {
  const chart = [anAccount({ code: '6000', name: 'Rent' }), anAccount({ code: '6100', name: 'Payroll' })];
  it.each<[string, { code: string; name: string }, string | null, Record<string, string>]>([
    ['a new account', { code: '6150', name: 'Repairs' }, null, {}],
    ['blank name and code', { code: ' ', name: '  ' }, null, { name: 'Enter the account name.', code: 'Enter an account code.' }],
    ['two digits', { code: '61', name: 'Repairs' }, null, { code: 'Use a 3–6 digit code (e.g. 6150).' }],
    ['seven digits', { code: '6150000', name: 'Repairs' }, null, { code: 'Use a 3–6 digit code (e.g. 6150).' }],
    ['a code in use', { code: '6000', name: 'Repairs' }, null, { code: 'Another account already uses that code.' }],
    ['a name differing in case only', { code: '6150', name: ' RENT ' }, null, { name: 'Another account already has that name.' }],
    ['the edited account keeps its own code and name', { code: '6000', name: 'rent' }, 'acc-6000', {}],
  ])('%s', (_, values, editing, errors) => expect(validateAccount(values, chart, editing)).toEqual(errors));
});

describe('account codes', () => {
  const tenths = Array.from({ length: 99 }, (_, i) => anAccount({ code: String(6010 + 10 * i) }));
  it.each<[string, Parameters<typeof nextAccountCode>, string]>([
    ['after 6000 and 6010', ['expense', 'operating_expense', [anAccount({ code: '6000' }), anAccount({ code: '6010' })]], '6020'],
    ['every tenth code taken', ['expense', 'operating_expense', tenths], '6001'],
    ['an empty chart', ['expense', 'other_expense', []], '6010'],
    ['cost of goods sold', ['expense', 'cost_of_goods_sold', [anAccount({ code: '5000' })]], '5010'],
    ['an inactive code still counts', ['asset', 'bank', [anAccount({ code: '1010', isActive: false })]], '1020'],
  ])('%s', (_, args, code) => expect(nextAccountCode(...args)).toBe(code));

  it('a full range falls back to the base', () => {
    const full = Array.from({ length: 999 }, (_, i) => anAccount({ code: String(2001 + i) }));
    expect(nextAccountCode('liability', 'credit_card', full)).toBe('2000');
  });

  it('hints at the cost-of-goods range apart from the other expenses', () => {
    expect([accountCodeBase('expense', 'cost_of_goods_sold'), codeRangeHint('expense', 'cost_of_goods_sold')]).toEqual([5000, 'Cost of goods sold codes start with 5 (5000–5999).']);
    setModuleLanguage('es');
    expect(codeRangeHint('income', 'sales_income')).toBe('Los códigos de ingresos empiezan por 4 (4000–4999).');
  });
});

describe('simple entries', () => {
  const simple = (fields: Partial<SimpleEntry>): SimpleEntry => ({ kind: 'money-out', amount: 25, categoryId: 'rent', moneyAccountId: 'bank', memo: 'March', ...fields });
  it.each<[SimpleEntry['kind'], string, string]>([
    ['money-out', 'rent', 'bank'],
    ['money-in', 'bank', 'rent'],
    ['transfer', 'rent', 'bank'],
  ])('%s debits %s and credits %s', (kind, debited, credited) => {
    expect(simpleEntryLines(simple({ kind, amount: 25.005 }))).toEqual([
      { accountId: debited, debit: 25.01, credit: 0, memo: 'March' },
      { accountId: credited, debit: 0, credit: 25.01, memo: 'March' },
    ]);
  });

  it.each<[string, Partial<SimpleEntry>, Record<string, string>]>([
    ['nothing chosen, money in', { kind: 'money-in', amount: 0, categoryId: '', moneyAccountId: '' }, { amount: 'Enter an amount greater than $0.', categoryId: 'Choose where it came from.', moneyAccountId: 'Choose the account it was deposited to.' }],
    ['nothing chosen, transfer', { kind: 'transfer', categoryId: '', moneyAccountId: '' }, { categoryId: 'Choose the account the money went to.', moneyAccountId: 'Choose the account the money came from.' }],
    ['nothing chosen, money out', { amount: Number.NaN, categoryId: '', moneyAccountId: '' }, { amount: 'Enter an amount greater than $0.', categoryId: 'Choose what it was for.', moneyAccountId: 'Choose the account it was paid from.' }],
    ['the same account twice', { categoryId: 'bank' }, { categoryId: 'Choose two different accounts.' }],
  ])('%s', (_, fields, errors) => expect(validateSimpleEntry(simple(fields))).toEqual(errors));

  it('offers the active accounts of each kind by code', () => {
    const chart = [
      anAccount({ code: '6000' }),
      anAccount({ code: '1010', type: 'asset', subtype: 'bank' }),
      anAccount({ code: '2100', type: 'liability', subtype: 'credit_card' }),
      anAccount({ code: '1100', type: 'asset', subtype: 'accounts_receivable' }),
      anAccount({ code: '4000', type: 'income', subtype: 'sales_income' }),
      anAccount({ code: '3000', type: 'equity', subtype: 'owner_equity' }),
      anAccount({ code: '2000', type: 'liability', subtype: 'accounts_payable' }),
      anAccount({ code: '6500', isActive: false }),
    ];
    const codes = (kind: SimpleEntry['kind']) => simpleCategoryAccounts(kind, chart).map((account) => account.code);
    expect({ out: codes('money-out'), in: codes('money-in'), transfer: codes('transfer') }).toEqual({
      out: ['2000', '3000', '6000'],
      in: ['1100', '3000', '4000'],
      transfer: ['1010', '2100'],
    });
  });
});

describe('fiscal years', () => {
  it.each<[string, number, number, string, string]>([
    ['a March start ends in leap February', 3, 2027, '2027-03-01', '2028-02-29'],
    ['a December start', 12, 2027, '2027-12-01', '2028-11-30'],
  ])('%s', (_, month, year, start, end) => expect(fiscalYearRange(month, year)).toEqual({ start, end }));

  it('cuts a December year into twelve months from December to November, leap February whole', () => {
    const periods = monthlyPeriods({ id: 'fy-27', startMonth: 12 }, 2027);
    expect(periods.map((period) => `${period.id} ${period.start}..${period.end}`)).toEqual([
      'fy-27-p1 2027-12-01..2027-12-31',
      'fy-27-p2 2028-01-01..2028-01-31',
      'fy-27-p3 2028-02-01..2028-02-29',
      ...['03', '04', '05', '06', '07', '08', '09', '10', '11'].map((month, i) => {
        const last = new Date(Date.UTC(2028, Number(month), 0)).getUTCDate();
        return `fy-27-p${i + 4} 2028-${month}-01..2028-${month}-${last}`;
      }),
    ]);
    expect(periods.every((period) => period.fiscalYearId === 'fy-27' && !period.isClosed)).toBe(true);
  });

  const existing = monthlyPeriods({ id: 'fy-26', startMonth: 1 }, 2026);
  it.each<[string, { label: string; startMonth: number; firstYear: number }, Record<string, string>]>([
    ['the next year', { label: 'FY2027', startMonth: 1, firstYear: 2027 }, {}],
    ['blank label, no year', { label: ' ', startMonth: 1, firstYear: Number.NaN }, { label: 'Enter a label (e.g. FY2027).', firstYear: 'Enter the year it starts in.' }],
    ['a taken label in other case', { label: ' fy2026 ', startMonth: 1, firstYear: 2027 }, { label: 'A fiscal year with that label already exists.' }],
    ['a fractional year', { label: 'FY', startMonth: 1, firstYear: 2027.5 }, { firstYear: 'Use a year between 2000 and 2100.' }],
    ['a year past 2100', { label: 'FY', startMonth: 1, firstYear: 2101 }, { firstYear: 'Use a year between 2000 and 2100.' }],
    ['a year reaching into 2026', { label: 'FY', startMonth: 12, firstYear: 2025 }, { firstYear: 'Those months overlap an existing fiscal year.' }],
  ])('%s', (_, values, errors) => expect(validateFiscalYear(values, ['FY2026'], existing)).toEqual(errors));
});

it.each([
  ['a posted entry', anEntry({ id: 'a' }), true],
  ['a draft', anEntry({ id: 'a', status: 'Draft' }), false],
  ['a reversed entry', anEntry({ id: 'a', reversedById: 'b' }), false],
  ['a reversal', anEntry({ id: 'b', reversesId: 'a' }), false],
])('isReversible: %s → %s', (_, candidate, reversible) => expect(isReversible(candidate)).toBe(reversible));

describe('labels in both languages', () => {
  it.each<[string, () => string, string, string]>([
    ['money out', () => simpleKindText('money-out', 'label'), 'Money out', 'Salida de dinero'],
    ['money in hint', () => simpleKindText('money-in', 'hint'), 'A sale, a customer payment or a deposit', 'Una venta, un pago de un cliente o un depósito'],
    ['year to date', () => rangePresetLabel('ytd'), 'Year to date', 'En lo que va del año'],
    ['custom range', () => rangePresetLabel('custom'), 'Custom range', 'Rango personalizado'],
    ['a payment', () => linkedSourceLabel('invoice_payment'), 'Payment', 'Pago'],
    ['a goods receipt', () => linkedSourceLabel('goods_receipt'), 'Goods receipt', 'Recepción de mercancía'],
  ])('%s', (_, text, english, spanish) => {
    expect(text()).toBe(english);
    setModuleLanguage('es');
    expect(text()).toBe(spanish);
  });
});

it('finds the entries with a line on an account, in list order', () => {
  const entries = [anEntry({ id: 'a', lines: [aLine('6000', 5), aLine('1010', -5)] }), anEntry({ id: 'b', lines: [aLine('6100', 5), aLine('2000', -5)] }), anEntry({ id: 'c', lines: [aLine('1010', 9), aLine('3000', -9)] })];
  expect(entriesForAccount('acc-1010', entries).map((entry) => entry.id)).toEqual(['a', 'c']);
});
