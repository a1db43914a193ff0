// @vitest-environment node
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { classicGet, classicPost, classicPut } from '../../../core/classic/classicMethods';
import { createTransaction, fetchDashboardSummary, listAccounts, listCategories, listTransactions, updateTransaction } from './api/classicAccountingApi';
import type { AccountingTransaction, TransactionFormValues } from './model/ClassicAccountingRecords';
import { SERVER_CSV_REPORTS } from './model/serverCsvReports';
import { newestTransactionsFirst, updateTransactionBody } from './model/transactionBodies';

vi.mock('../../../core/classic/classicMethods', () => ({ classicGet: vi.fn(), classicPost: vi.fn(async () => null), classicPut: vi.fn(async () => null), classicDelete: vi.fn(async () => null) }));

const VALUES: TransactionFormValues = {
  date: '2026-03-09',
  description: ' Rent ',
  amount: 175,
  transaction_type: 'expense',
  account_id: 'acc-rent',
  category_id: 'cat-office',
  reference_note: 'March',
  linked_invoice_id: '',
};
const transaction = (fields: Partial<AccountingTransaction> = {}): AccountingTransaction => ({
  transaction_id: 't-1',
  date: '2026-03-01',
  description: 'x',
  amount: 10,
  transaction_type: 'income',
  account_id: 'acc-sales',
  account_name: 'Sales',
  status: 'active',
  ...fields,
});

beforeEach(() => vi.mocked(classicGet).mockReset());

describe('update body', () => {
  it.each([
    { title: 'sends every editable field with the amount', values: VALUES, linked: '', body: { date: '2026-03-09', description: ' Rent ', transaction_type: 'expense', account_id: 'acc-rent', category_id: 'cat-office', reference_note: 'March', amount: 175 } },
    { title: 'keeps an invoice’s amount out', values: VALUES, linked: 'inv-7', body: { date: '2026-03-09', description: ' Rent ', transaction_type: 'expense', account_id: 'acc-rent', category_id: 'cat-office', reference_note: 'March' } },
    { title: 'leaves a cleared category and note out', values: { ...VALUES, category_id: '', reference_note: '' }, linked: '', body: { date: '2026-03-09', description: ' Rent ', transaction_type: 'expense', account_id: 'acc-rent', amount: 175 } },
    { title: 'leaves a category set back to none out', values: { ...VALUES, category_id: undefined }, linked: '', body: { date: '2026-03-09', description: ' Rent ', transaction_type: 'expense', account_id: 'acc-rent', reference_note: 'March', amount: 175 } },
  ])('$title, never the invoice link', ({ values, linked, body }) => {
    const sent = updateTransactionBody({ ...values, linked_invoice_id: 'typed' }, { linked_invoice_id: linked || undefined });
    expect(sent).toEqual(body);
  });

  it('puts to the transaction’s path and creates with the form’s fields as typed', async () => {
    await updateTransaction(transaction({ transaction_id: 'a/b' }), VALUES);
    expect(vi.mocked(classicPut).mock.calls[0][0]).toBe('/api/v1/journal-entries/a%2Fb');
    await createTransaction({ ...VALUES, category_id: '', reference_note: '' });
    expect(vi.mocked(classicPost).mock.calls[0]).toEqual(['/api/v1/journal-entries', { ...VALUES, category_id: '', reference_note: '' }]);
  });
});

describe('list answers', () => {
  it.each([
    { title: 'transactions', read: () => listTransactions(), answer: { transactions: [transaction()] }, length: 1 },
    { title: 'transactions missing', read: () => listTransactions(), answer: {}, length: 0 },
    { title: 'accounts missing', read: () => listAccounts(), answer: { items: [] }, length: 0 },
    { title: 'categories of a null answer', read: () => listCategories(), answer: null, length: 0 },
  ])('$title', async ({ read, answer, length }) => {
    vi.mocked(classicGet).mockResolvedValueOnce(answer);
    expect(await read()).toHaveLength(length);
  });

  it('asks for at most ten recent transactions, as text', async () => {
    vi.mocked(classicGet).mockResolvedValueOnce({ transactions: [] });
    await listTransactions(10);
    expect(vi.mocked(classicGet).mock.calls[0]).toEqual(['/api/v1/journal-entries', { limit: '10' }]);
  });

  it('reads a missing dashboard figure as 0', async () => {
    vi.mocked(classicGet).mockResolvedValueOnce({ current_month_income: 1200.5, ytd_net: 'x' });
    expect(await fetchDashboardSummary()).toEqual({ current_month_income: 1200.5, current_month_expenses: 0, current_month_net: 0, ytd_net: 0 });
  });
});

describe('order and reports', () => {
  it('sorts newest first by the date text, a day keeping the service’s order', () => {
    const rows = [transaction({ transaction_id: 'a', date: '2026-03-01' }), transaction({ transaction_id: 'b', date: '2026-03-05' }), transaction({ transaction_id: 'c', date: '2026-03-01' })];
    expect(newestTransactionsFirst(rows).map((row) => row.transaction_id)).toEqual(['b', 'a', 'c']);
  });

  it('names four server reports with their endpoints, prefixes and header column counts', () => {
    expect(SERVER_CSV_REPORTS.map((report) => [report.endpoint, report.filePrefix, report.header.split(',').length])).toEqual([
      ['/api/v1/reports/inventory', 'inventory_report', 18],
      ['/api/v1/reports/invoices', 'invoice_summary_report', 25],
      ['/api/v1/reports/invoices/detail', 'invoice_detail_report', 28],
      ['/api/v1/reports/returns', 'returns_exchanges_report', 24],
    ]);
  });
});
