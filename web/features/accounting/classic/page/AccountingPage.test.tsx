import { render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { APIClientError } from '../../../../core/api/APIClientError';
import { classicDelete, classicGet, classicPost, classicPut } from '../../../../core/classic/classicMethods';
import type { AccountingAccount, AccountingCategory, AccountingTransaction } from '../model/ClassicAccountingRecords';
import { AccountingPage } from './AccountingPage';

vi.mock('../../../../core/classic/classicMethods', () => ({ classicGet: vi.fn(), classicPost: vi.fn(), classicPut: vi.fn(), classicDelete: vi.fn() }));

// A small service of its own: the page reads what the writes left.
let transactions: AccountingTransaction[];
let accounts: AccountingAccount[];
let categories: AccountingCategory[];

const tx = (index: number, fields: Partial<AccountingTransaction> = {}): AccountingTransaction => ({
  transaction_id: `t-${index}`,
  date: `2026-02-${String((index % 28) + 1).padStart(2, '0')}`,
  description: `Entry ${index}`,
  amount: 10,
  transaction_type: 'expense',
  account_id: 'acc-rent',
  account_name: 'Rent',
  status: 'active',
  ...fields,
});

beforeEach(() => {
  accounts = [
    { account_id: 'acc-sales', name: 'Sales', account_type: 'income', is_default: true },
    { account_id: 'acc-rent', name: 'Rent', account_type: 'expense', is_default: false },
    { account_id: 'acc-bank', name: 'Bank', account_type: 'asset', is_default: false },
  ];
  categories = [{ category_id: 'cat-office', name: 'Office', is_default: false }];
  transactions = [];
  vi.mocked(classicGet).mockReset().mockImplementation((async (path: string) => {
    if (path === '/api/v1/journal-entries') return { transactions };
    if (path === '/api/v1/accounts') return { accounts };
    if (path === '/api/v1/accounting/categories') return { categories };
    if (path === '/api/v1/accounting/dashboard') return { current_month_income: 1200.5 };
    throw new Error(`unexpected ${path}`);
  }) as never);
  vi.mocked(classicPost).mockReset().mockResolvedValue(null);
  vi.mocked(classicPut).mockReset().mockResolvedValue(null);
  vi.mocked(classicDelete)
    .mockReset()
    .mockImplementation((async (path: string) => {
      transactions = transactions.filter((row) => !path.endsWith(`/${row.transaction_id}`));
    }) as never);
});

const openTab = async (name: string) => userEvent.click(screen.getByRole('tab', { name }));

describe('AccountingPage', () => {
  it('starts on the dashboard with a missing figure as $0.00', async () => {
    render(<AccountingPage />);
    expect(await screen.findByRole('group', { name: 'Month Income' })).toHaveProperty('textContent', 'Month Income$1,200.50');
    expect(screen.getByRole('group', { name: 'YTD Net' })).toHaveProperty('textContent', 'YTD Net$0.00');
    expect(screen.getByText('No transactions yet')).toBeTruthy();
  });

  it('pages 21 rows as 1 of 2, and deleting the one on page 2 leaves page 1 with no pager', async () => {
    transactions = Array.from({ length: 21 }, (_, index) => tx(index, { date: `2026-01-${String(index + 1).padStart(2, '0')}` }));
    render(<AccountingPage />);
    await openTab('Transactions');
    expect(await screen.findByText('Page 1 of 2')).toBeTruthy();
    await userEvent.click(screen.getByRole('button', { name: 'Next' }));
    const rows = screen.getAllByRole('row').slice(1);
    expect(rows.map((row) => within(row).getAllByRole('cell')[0].textContent)).toEqual(['2026-01-01']);
    await userEvent.click(screen.getByRole('button', { name: 'Delete transaction' }));
    await userEvent.click(within(screen.getByRole('alertdialog', { name: 'Delete Transaction' })).getByRole('button', { name: 'Delete' }));
    await waitFor(() => expect(screen.getAllByRole('row')).toHaveLength(21));
    expect(screen.queryByRole('navigation', { name: 'Transaction pages' })).toBeNull();
  });

  it('records for an account with it chosen, and after a cancel the tab shows the list', async () => {
    render(<AccountingPage />);
    await openTab('Accounts');
    expect(await screen.findByRole('region', { name: 'Expense' })).toBeTruthy();
    // An account of another type is not listed here but stays a choice of the form.
    expect(screen.queryByText('Bank')).toBeNull();
    await userEvent.click(screen.getByRole('button', { name: 'Record transaction for Rent' }));
    expect(await screen.findByRole('heading', { name: 'New Transaction' })).toBeTruthy();
    expect(screen.getByRole('combobox', { name: 'Account *' })).toHaveProperty('value', 'acc-rent');
    expect(screen.getByRole('option', { name: 'Bank' })).toBeTruthy();
    await userEvent.click(screen.getAllByRole('button', { name: 'Cancel' })[0]);
    await openTab('Dashboard');
    await openTab('Transactions');
    expect(await screen.findByRole('heading', { name: 'Transactions' })).toBeTruthy();
    expect(screen.queryByRole('heading', { name: 'New Transaction' })).toBeNull();
  });

  it('keeps a prefill across tab switches until the form is saved, sending the form as typed', async () => {
    render(<AccountingPage />);
    await openTab('Categories');
    await userEvent.click(await screen.findByRole('button', { name: 'Record transaction for Office' }));
    await openTab('Dashboard');
    await openTab('Transactions');
    expect(await screen.findByRole('combobox', { name: 'Category' })).toHaveProperty('value', 'cat-office');
    await userEvent.click(screen.getByRole('button', { name: 'Create' }));
    expect(screen.getByText('Amount must be greater than 0')).toBeTruthy();
    expect(screen.getByText('Account is required')).toBeTruthy();
    expect(classicPost).not.toHaveBeenCalled();
    await userEvent.type(screen.getByRole('textbox', { name: 'Description *' }), ' Paper ');
    await userEvent.type(screen.getByRole('spinbutton', { name: 'Amount *' }), '12.5');
    await userEvent.selectOptions(screen.getByRole('combobox', { name: 'Account *' }), 'Rent');
    await userEvent.click(screen.getByRole('button', { name: 'Create' }));
    await waitFor(() => expect(classicPost).toHaveBeenCalledTimes(1));
    expect(vi.mocked(classicPost).mock.calls[0][1]).toMatchObject({ description: ' Paper ', amount: 12.5, account_id: 'acc-rent', category_id: 'cat-office', linked_invoice_id: '' });
    expect(await screen.findByRole('heading', { name: 'Transactions' })).toBeTruthy();
  });

  it('edits an invoice’s transaction with its amount locked and left out', async () => {
    transactions = [tx(1, { linked_invoice_id: 'INV-7', amount: 99 })];
    render(<AccountingPage />);
    await openTab('Transactions');
    await userEvent.click(await screen.findByRole('button', { name: 'Edit transaction' }));
    expect(screen.getByText('INV-7')).toBeTruthy();
    expect(screen.getByRole('spinbutton', { name: 'Amount *' })).toHaveProperty('disabled', true);
    expect(screen.queryByRole('textbox', { name: 'Linked Invoice ID' })).toBeNull();
    await userEvent.click(screen.getByRole('button', { name: 'Update' }));
    await waitFor(() => expect(classicPut).toHaveBeenCalledTimes(1));
    expect(vi.mocked(classicPut).mock.calls[0][1]).not.toHaveProperty('amount');
  });

  it('adds a name trimmed, tells a taken name under the field and a refused delete in the banner', async () => {
    render(<AccountingPage />);
    await openTab('Accounts');
    const name = await screen.findByRole('textbox', { name: 'Account name' });
    await userEvent.type(name, '   {Enter}');
    expect(screen.getByText('Name is required')).toBeTruthy();
    expect(classicPost).not.toHaveBeenCalled();
    await userEvent.clear(name);
    await userEvent.type(name, ' Utilities ');
    await userEvent.selectOptions(screen.getByRole('combobox', { name: 'Account type' }), 'Cost of Goods Sold');
    vi.mocked(classicPost).mockRejectedValueOnce(new APIClientError('Name taken', 409));
    await userEvent.click(screen.getByRole('button', { name: 'Add Account' }));
    expect(await screen.findByText('An account with this name already exists.')).toBeTruthy();
    expect(vi.mocked(classicPost).mock.calls[0]).toEqual(['/api/v1/accounts', { name: 'Utilities', account_type: 'cost_of_goods_sold' }]);

    vi.mocked(classicDelete).mockRejectedValueOnce(new APIClientError('Conflict', 409));
    await userEvent.click(screen.getByRole('button', { name: 'Delete account Rent' }));
    const dialog = screen.getByRole('alertdialog', { name: 'Delete Account' });
    expect(dialog.textContent).toContain('Are you sure you want to delete "Rent"? This action cannot be undone.');
    await userEvent.click(within(dialog).getByRole('button', { name: 'Delete' }));
    expect(await screen.findByRole('alert')).toHaveProperty('textContent', 'This account has associated transactions and cannot be deleted.');
    expect(screen.queryByRole('alertdialog')).toBeNull();
  });

  it('reads every transaction once for its Transactions, Accounts and Categories tabs, and again after a write', async () => {
    transactions = [tx(1, { category_id: 'cat-office' })];
    const wholeReads = () => vi.mocked(classicGet).mock.calls.filter(([path, query]) => path === '/api/v1/journal-entries' && query === undefined).length;
    render(<AccountingPage />);
    await screen.findByRole('group', { name: 'Month Income' });
    expect(wholeReads()).toBe(0);
    await openTab('Transactions');
    expect(await screen.findByText('Entry 1')).toBeTruthy();
    await openTab('Accounts');
    expect(await screen.findByRole('region', { name: 'Expense' })).toBeTruthy();
    await openTab('Categories');
    expect(await screen.findByRole('button', { name: 'Record transaction for Office' })).toBeTruthy();
    await openTab('Transactions');
    expect(await screen.findByText('Entry 1')).toBeTruthy();
    expect(wholeReads()).toBe(1);

    await userEvent.click(screen.getByRole('button', { name: 'Delete transaction' }));
    await userEvent.click(within(screen.getByRole('alertdialog', { name: 'Delete Transaction' })).getByRole('button', { name: 'Delete' }));
    expect(await screen.findByText('No transactions found')).toBeTruthy();
    expect(wholeReads()).toBe(2);
  });
});
