// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { AccountingTransaction } from './ClassicAccountingRecords';
import { categoryDeleteText } from './categoryDeleteText';
import { activeTotalsBy, totalOf, totalsLine } from './recordTotals';
import { signedAmount } from './signedAmount';
import { readAmount, startingValues, validateTransactionForm } from './transactionForm';
import { filteredTotals, filterTransactions, hasActiveFilters, NO_TRANSACTION_FILTERS, type TransactionFilters } from './transactionFilters';
import { keptPage, pageCountOf, pageOf } from './transactionPages';

const row = (transaction_id: string, fields: Partial<AccountingTransaction> = {}): AccountingTransaction => ({
  transaction_id,
  date: '2026-03-05',
  description: 'Sale',
  amount: 10,
  transaction_type: 'income',
  account_id: 'acc-sales',
  account_name: 'Sales',
  status: 'active',
  ...fields,
});

const ROWS = [
  row('early', { date: '2026-03-01' }),
  row('late', { date: '2026-03-31', transaction_type: 'expense', account_id: 'acc-rent', account_name: 'Rent', category_id: 'cat-office', category_name: 'Office' }),
  row('office', { description: 'Office RENT', transaction_type: 'expense' }),
  row('note', { description: 'Deposit', reference_note: 'rent deposit', category_id: '' }),
  row('named', { description: 'Utilities', account_name: 'Rent account', category_name: 'rent' }),
];

describe('filterTransactions', () => {
  it.each<[string, Partial<TransactionFilters>, string[]]>([
    ['no filter keeps every row', {}, ['early', 'late', 'office', 'note', 'named']],
    ['a start bound keeps its own date', { dateFrom: '2026-03-31' }, ['late']],
    ['an end bound keeps its own date', { dateTo: '2026-03-01' }, ['early']],
    ['both bounds', { dateFrom: '2026-03-02', dateTo: '2026-03-30' }, ['office', 'note', 'named']],
    ['the type', { type: 'expense' }, ['late', 'office']],
    ['the account', { accountId: 'acc-rent' }, ['late']],
    ['a category hides rows without one', { categoryId: 'cat-office' }, ['late']],
    ['search finds the description and the note in any case, never names', { search: 'rent' }, ['office', 'note']],
    ['every filter at once', { type: 'expense', search: 'RENT', dateTo: '2026-03-05' }, ['office']],
  ])('%s', (_title, filters, kept) => {
    expect(filterTransactions(ROWS, { ...NO_TRANSACTION_FILTERS, ...filters }).map((r) => r.transaction_id)).toEqual(kept);
  });

  it('lists rows of every status and tells when a filter is set', () => {
    expect(filterTransactions([row('void', { status: 'void' })], NO_TRANSACTION_FILTERS)).toHaveLength(1);
    expect(hasActiveFilters(NO_TRANSACTION_FILTERS)).toBe(false);
    expect(hasActiveFilters({ ...NO_TRANSACTION_FILTERS, search: ' ' })).toBe(true);
  });

  it('totals the kept income and expenses, the net their difference', () => {
    expect(filteredTotals([row('a', { amount: 100 }), row('b', { amount: 30.5, transaction_type: 'expense' }), row('c', { amount: 20 })])).toEqual({ income: 120, expenses: 30.5, net: 89.5 });
  });
});

describe('pages of 20', () => {
  it.each([
    [0, 1],
    [20, 1],
    [21, 2],
    [41, 3],
  ])('%i rows make %i page(s)', (rows, pages) => expect(pageCountOf(rows)).toBe(pages));

  it('shows rows 21 to 40 on page 2, and a shorter list lowers the page to its last', () => {
    const rows = Array.from({ length: 45 }, (_, index) => index + 1);
    expect(pageOf(rows, 2)).toEqual(rows.slice(20, 40));
    expect(keptPage(2, 20)).toBe(1);
    expect(keptPage(2, 21)).toBe(2);
    expect(keptPage(3, 0)).toBe(1);
  });
});

describe('account and category totals', () => {
  const booked = [
    row('a', { amount: 100, account_id: 'acc-rent', category_id: 'cat-office' }),
    row('b', { amount: 50, account_id: 'acc-rent', category_id: 'cat-office' }),
    row('c', { amount: 25, account_id: 'acc-rent', transaction_type: 'expense' }),
    row('d', { amount: 999, account_id: 'acc-rent', category_id: 'cat-office', status: 'void' }),
    row('e', { amount: 40, account_id: 'acc-solo', category_id: '' }),
  ];
  const byAccount = activeTotalsBy(booked, (r) => r.account_id);
  const byCategory = activeTotalsBy(booked, (r) => r.category_id);

  it.each([
    ['three live transactions of both types add up as turnover', totalOf(byAccount, 'acc-rent'), '$175.00 · 3 transactions'],
    ['one transaction is singular', totalOf(byAccount, 'acc-solo'), '$40.00 · 1 transaction'],
    ['no transactions', totalOf(byAccount, 'acc-none'), '$0.00 · 0 transactions'],
    ['a category counts its live rows only', totalOf(byCategory, 'cat-office'), '$150.00 · 2 transactions'],
  ])('%s', (_title, total, line) => expect(totalsLine(total)).toBe(line));

  it('counts no row without a category under an empty key', () => expect(byCategory.has('')).toBe(false));

  it.each([
    [2, 'Are you sure you want to delete "Office"? Its 2 transactions will be reassigned to "Miscellaneous".'],
    [1, 'Are you sure you want to delete "Office"? Its 1 transaction will be reassigned to "Miscellaneous".'],
    [0, 'Are you sure you want to delete "Office"?'],
  ])('a category with %i live transaction(s) is asked about as %j', (count, text) => expect(categoryDeleteText('Office', count)).toBe(text));
});

describe('transaction form', () => {
  it('starts a new transaction on today as an expense with the prefill, an edit from the transaction', () => {
    expect(startingValues({ today: '2026-03-09', prefillAccountId: 'acc-rent' })).toEqual({
      date: '2026-03-09',
      description: '',
      amount: 0,
      transaction_type: 'expense',
      account_id: 'acc-rent',
      category_id: '',
      reference_note: '',
      linked_invoice_id: '',
    });
    const edit = row('t', { linked_invoice_id: 'inv-1', category_id: 'cat-office' });
    expect(startingValues({ today: '2026-03-09', editTransaction: edit, prefillAccountId: 'ignored' })).toMatchObject({ date: '2026-03-05', account_id: 'acc-sales', category_id: 'cat-office', linked_invoice_id: 'inv-1', amount: 10 });
  });

  it.each([
    ['', 0],
    ['abc', 0],
    ['-5', -5],
    ['12.50', 12.5],
    ['1e2', 100],
  ])('reads the amount %j as %d', (text, amount) => expect(readAmount(text)).toBe(amount));

  it('names each failed check and passes a complete form', () => {
    const start = startingValues({ today: '' });
    expect(validateTransactionForm({ ...start, description: '   ', amount: -5 })).toEqual({
      date: 'Date is required',
      description: 'Description is required',
      amount: 'Amount must be greater than 0',
      account_id: 'Account is required',
    });
    expect(validateTransactionForm({ ...start, date: '2026-03-09', description: ' Rent ', amount: 0.01, account_id: 'acc-rent' })).toEqual({});
  });

  it.each([
    [{ transaction_type: 'income' as const, amount: 1234.5 }, '+$1,234.50'],
    [{ transaction_type: 'expense' as const, amount: 10 }, '-$10.00'],
  ])('shows %j as %s', (fields, text) => expect(signedAmount(fields)).toBe(text));
});
