// The older accounting page's requests against the stand-in, which answers them in the older shape.
import { beforeEach, describe, expect, it } from 'vitest';
import { apiGet, apiPost } from '../../../../core/api/apiMethods';
import { APIClientError } from '../../../../core/api/APIClientError';
import { API_ENDPOINTS } from '../../../../core/api/endpoints';
import { resetStandIn } from '../../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../../core/session/testing/signInToStandIn';
import { HARBOR } from '../../../../core/session/testing/standInStores';
import type { AccountingTransaction, TransactionFormValues } from '../model/ClassicAccountingRecords';
import { SERVER_CSV_REPORTS } from '../model/serverCsvReports';
import {
  createAccount,
  createCategory,
  createTransaction,
  deleteAccount,
  deleteCategory,
  fetchDashboardSummary,
  fetchProfitLoss,
  fetchServerReport,
  listAccounts,
  listCategories,
  listTransactions,
  updateTransaction,
} from './classicAccountingApi';

async function statusOf(promise: Promise<unknown>): Promise<number | undefined> {
  const failure = await promise.then(
    () => undefined,
    (error: unknown) => error,
  );
  return failure instanceof APIClientError ? failure.statusCode : undefined;
}

const idNamed = <T extends { name: string }>(rows: T[], name: string): T => {
  const row = rows.find((candidate) => candidate.name === name);
  if (!row) throw new Error(`no row named ${name}`);
  return row;
};

async function formValues(fields: Partial<TransactionFormValues> = {}): Promise<TransactionFormValues> {
  const [accounts, categories] = await Promise.all([listAccounts(), listCategories()]);
  return {
    date: '2026-03-09',
    description: 'Shop towels',
    amount: 42.5,
    transaction_type: 'expense',
    account_id: idNamed(accounts, 'Office Supplies').account_id,
    category_id: idNamed(categories, 'Office').category_id,
    reference_note: 'Receipt 9',
    linked_invoice_id: '',
    ...fields,
  };
}

const byId = async (id: string) => (await listTransactions()).find((row) => row.transaction_id === id);
const cents = (amount: number) => Math.round(amount * 100);

beforeEach(async () => {
  await resetStandIn();
  await signInToStandIn('ava.accountant', HARBOR);
});

describe('the older records', () => {
  it('answers envelopes of transactions, accounts and categories, and the dashboard’s figures', async () => {
    const [transactions, recent, accounts, categories, dashboard] = await Promise.all([
      listTransactions(),
      listTransactions(10),
      listAccounts(),
      listCategories(),
      fetchDashboardSummary(),
    ]);
    expect(transactions.length).toBeGreaterThan(40);
    expect(recent).toEqual(transactions.slice(0, 10));
    expect(transactions.every((row) => typeof row.amount === 'number' && row.amount > 0)).toBe(true);
    expect(new Set(accounts.map((account) => account.account_type))).toEqual(new Set(['income', 'expense', 'cost_of_goods_sold']));
    expect(idNamed(categories, 'Miscellaneous').is_default).toBe(true);
    expect(dashboard.current_month_net).toBeCloseTo(dashboard.current_month_income - dashboard.current_month_expenses, 2);
  });
});

describe('writes', () => {
  it('keeps an invoice’s amount and link through an edit, and clears a category left out', async () => {
    const linked = (await listTransactions()).find((row) => row.linked_invoice_id) as AccountingTransaction;
    expect(linked).toBeDefined();
    await updateTransaction(linked, { ...(await formValues()), date: linked.date, amount: linked.amount + 100, category_id: '', linked_invoice_id: 'typed' });
    const edited = await byId(linked.transaction_id);
    expect(edited).toMatchObject({ amount: linked.amount, linked_invoice_id: linked.linked_invoice_id, description: 'Shop towels' });
    expect(edited?.category_id).toBeUndefined();

    await createTransaction(await formValues({ description: 'Unlinked' }));
    const unlinked = (await listTransactions()).find((row) => row.description === 'Unlinked') as AccountingTransaction;
    await updateTransaction(unlinked, await formValues({ amount: 7.25, reference_note: '' }));
    expect(await byId(unlinked.transaction_id)).toMatchObject({ amount: 7.25, reference_note: '' });
  });

  it('answers 409 for a taken name and for an account with transactions', async () => {
    await createAccount(' Rent ', 'expense');
    const rent = idNamed(await listAccounts(), 'Rent');
    expect(await statusOf(createAccount('rent', 'income'))).toBe(409);
    expect(await statusOf(createCategory('Office'))).toBe(409);
    expect(await statusOf(deleteAccount(idNamed(await listAccounts(), 'Store Lease').account_id))).toBe(409);
    await deleteAccount(rent.account_id);
    expect((await listAccounts()).some((account) => account.name === 'Rent')).toBe(false);
  });

  it('moves a deleted category’s transactions to Miscellaneous', async () => {
    const categories = await listCategories();
    const occupancy = idNamed(categories, 'Occupancy').category_id;
    const moved = (await listTransactions()).filter((row) => row.category_id === occupancy).map((row) => row.transaction_id);
    expect(moved.length).toBeGreaterThan(0);
    await deleteCategory(occupancy);
    const miscellaneous = idNamed(await listCategories(), 'Miscellaneous').category_id;
    const after = await listTransactions();
    expect(after.filter((row) => moved.includes(row.transaction_id)).every((row) => row.category_id === miscellaneous && row.category_name === 'Miscellaneous')).toBe(true);
    expect(await statusOf(deleteCategory(miscellaneous))).toBe(409);
  });

  it('refuses staff a write', async () => {
    const values = await formValues();
    await signInToStandIn('sam.staff', HARBOR);
    expect(await statusOf(createTransaction(values))).toBe(403);
  });

  it('leaves the suite’s ledger untouched', async () => {
    // Asked without the older media type, the same paths answer the suite's ledger.
    const ledger = async () => [await apiGet(API_ENDPOINTS.accounting.transactions.list), await apiGet(API_ENDPOINTS.accounting.accounts.list)];
    const before = await ledger();
    await createTransaction(await formValues());
    await createAccount('Cash Drawer', 'income');
    expect(await ledger()).toEqual(before);
  });
});

describe('reports', () => {
  it('gives a profit and loss equal to the active transactions’ sums', async () => {
    const year = new Date().getUTCFullYear() - 1;
    const [report, transactions, accounts] = await Promise.all([fetchProfitLoss(`${year}-01-01`, `${year}-12-31`), listTransactions(), listAccounts()]);
    const typeOf = new Map(accounts.map((account) => [account.account_id, account.account_type]));
    const expected = new Map<string, number>();
    for (const row of transactions) {
      if (row.status !== 'active' || !row.date.startsWith(`${year}-`)) continue;
      const withTheAccount = (typeOf.get(row.account_id) === 'income') === (row.transaction_type === 'income');
      expected.set(row.account_id, (expected.get(row.account_id) ?? 0) + (withTheAccount ? 1 : -1) * cents(row.amount));
    }
    const rows = [...report.income_rows, ...report.cogs_rows, ...report.expense_rows];
    expect(new Map(rows.map((row) => [row.account_id, cents(row.total)]))).toEqual(expected);
    const sum = (list: { total: number }[]) => list.reduce((total, row) => total + cents(row.total), 0);
    expect(cents(report.net_profit)).toBe(sum(report.income_rows) - sum(report.cogs_rows) - sum(report.expense_rows));
  });

  it('starts each CSV report with its header and guards a formula', async () => {
    await apiPost(API_ENDPOINTS.products.create, { sku: 'CSV-EQ', sales_description: '=1+1', price: '3.00', quantity: 1, condition: 'NEW' });
    for (const report of SERVER_CSV_REPORTS) {
      const text = await fetchServerReport(report.endpoint);
      expect(text.split('\r\n')[0], report.key).toBe(report.header);
      expect(text.endsWith('\r\n'), report.key).toBe(true);
    }
    const inventory = await fetchServerReport(SERVER_CSV_REPORTS[0].endpoint);
    expect(inventory).toContain(",'=1+1,'=1+1,CSV-EQ,CSV-EQ,");
    expect(inventory).not.toMatch(/(^|,)=1\+1/m);
  });
});
