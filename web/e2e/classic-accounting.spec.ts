import { expect, test, type Page, type TestInfo } from '@playwright/test';
import { fakeHostInitScript, type FakeHostScript } from '../core/host/testing/fakeHostInitScript';
import { SERVER_CSV_REPORTS } from '../features/accounting/classic/model/serverCsvReports';
import { SERVER_REPORT_TEXTS } from '../features/accounting/classic/reports/serverReportTexts';
import { newWorkspaceOwner } from './support/newAccount';
import { idTokenOf } from './support/idTokenOf';
import { shootBothThemes } from './support/shootBothThemes';
import { signIn, STAND_IN, withFault } from './support/standIn';

// The older accounting page (English only) inside a fake host, each flow in a classic workspace of its own
// with accounts, a category and transactions arranged through the stand-in.
type Owner = Awaited<ReturnType<typeof newWorkspaceOwner>>;
type Call = { name: string; args: Record<string, unknown> };
interface Transaction {
  transaction_id: string;
  date: string;
  description: string;
  amount: number;
  transaction_type: string;
  account_id: string;
  category_id?: string;
  category_name?: string;
  linked_invoice_id?: string;
}

test.describe.configure({ timeout: 120_000 });
test.use({ viewport: { width: 1280, height: 800 } });

const usd = (amount: number) => new Intl.NumberFormat('en-US', { style: 'currency', currency: 'USD' }).format(amount);
const newYorkToday = () => new Intl.DateTimeFormat('en-CA', { timeZone: 'America/New_York' }).format(new Date());
const THIS_YEAR = Number(newYorkToday().slice(0, 4));
const LAST_YEAR = THIS_YEAR - 1;

const SAVED_PATH = '/home/clerk/Downloads/saved-report.csv';
const CHOSEN_PATH = '/home/clerk/Documents/chosen.csv';
const hostOf = (failures: Record<string, string> = {}): FakeHostScript => ({
  results: { save_csv_to_downloads: { savedPath: SAVED_PATH }, 'plugin:dialog|save': CHOSEN_PATH, 'plugin:fs|write_file': null },
  errors: failures,
  passHttp: true,
});

async function arrange(prefix: string) {
  const owner = await newWorkspaceOwner(prefix);
  const account = async (name: string, account_type: string) =>
    ((await owner.classicApi('GET', '/api/v1/accounts')) as { accounts: Array<{ account_id: string; name: string }> }).accounts.find((row) => row.name === name)?.account_id ??
    ((await owner.classicApi('POST', '/api/v1/accounts', { name, account_type })) as { account_id: string }).account_id;
  const ids = {
    sales: await account('Counter Sales', 'income'),
    supplies: await account('Shop Supplies', 'expense'),
    freight: await account('Inbound Freight', 'cost_of_goods_sold'),
    travel: ((await owner.classicApi('POST', '/api/v1/accounting/categories', { name: 'Road Trips' })) as { category_id: string }).category_id,
  };
  return { owner, ids };
}

const book = (owner: Owner, fields: Partial<Transaction> & Pick<Transaction, 'date' | 'description' | 'amount' | 'transaction_type' | 'account_id'>) =>
  owner.classicApi('POST', '/api/v1/journal-entries', { category_id: '', reference_note: '', linked_invoice_id: '', ...fields }) as Promise<Transaction>;
const transactionsOf = async (owner: Owner) => ((await owner.classicApi('GET', '/api/v1/journal-entries')) as { transactions: Transaction[] }).transactions;

async function openAccounting(page: Page, owner: Owner, host: FakeHostScript = hostOf()) {
  await page.addInitScript(fakeHostInitScript, host);
  await signIn(page, owner.username);
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.goto('/accounting');
  await expect(page.getByRole('heading', { level: 1, name: 'Accounting' })).toBeVisible();
}

const openTab = async (page: Page, name: string) => {
  const tab = page.getByRole('tab', { name, exact: true });
  await tab.click();
  await expect(tab).toHaveAttribute('aria-selected', 'true');
};
const hostCalls = (page: Page) => page.evaluate(() => (window as unknown as { __QMH_FAKE_HOST_CALLS__: Call[] }).__QMH_FAKE_HOST_CALLS__);
const callsNamed = async (page: Page, name: string) => (await hostCalls(page)).filter((call) => call.name === name);
const decoded = (base64: string) => Buffer.from(base64, 'base64').toString('utf8');

async function shoot(page: Page, testInfo: TestInfo, name: string) {
  await shootBothThemes(page, (theme) => testInfo.outputPath(`${name}-${theme}.png`), { fullPage: true });
}

/** A report's bytes as the stand-in renders them for the owner. */
async function reportText(owner: Owner, endpoint: string): Promise<string> {
  const response = await fetch(`${STAND_IN}${endpoint}`, { headers: { Authorization: `Bearer ${await idTokenOf(owner.username)}`, 'X-Tenant-ID': owner.workspaceId } });
  expect(response.headers.get('content-type')).toBe('text/csv; charset=utf-8');
  return response.text();
}

test('the dashboard shows the month and year figures and the ten newest transactions', async ({ page }, testInfo) => {
  const { owner, ids } = await arrange('cacctdash');
  const today = newYorkToday();
  await book(owner, { date: today, description: 'Counter sale', amount: 500, transaction_type: 'income', account_id: ids.sales, category_id: ids.travel });
  await book(owner, { date: today, description: 'Paper towels', amount: 120.25, transaction_type: 'expense', account_id: ids.supplies });
  for (let day = 1; day <= 10; day += 1)
    await book(owner, { date: `${LAST_YEAR}-03-${String(day).padStart(2, '0')}`, description: `Old sale ${day}`, amount: 1, transaction_type: 'income', account_id: ids.sales });
  const figures = (await owner.classicApi('GET', '/api/v1/accounting/dashboard')) as Record<string, number>;

  await openAccounting(page, owner);
  for (const [label, field] of [
    ['Month Income', 'current_month_income'],
    ['Month Expenses', 'current_month_expenses'],
    ['Month Net', 'current_month_net'],
    ['YTD Net', 'ytd_net'],
  ])
    await expect(page.getByRole('group', { name: label })).toHaveText(`${label}${usd(figures[field])}`);
  expect(figures.current_month_net).toBeCloseTo(379.75);
  const recent = page.getByRole('region', { name: 'Recent Transactions' }).getByRole('listitem');
  await expect(recent).toHaveCount(10);
  await expect(recent.first()).toContainText(today);
  await expect(recent.filter({ has: page.getByText('Counter sale', { exact: true }) })).toContainText(`${today} · Counter Sales · Road Trips+${usd(500)}`);
  await expect(recent.filter({ has: page.getByText('Paper towels', { exact: true }) })).toContainText(`${today} · Shop Supplies-${usd(120.25)}`);
  await shoot(page, testInfo, 'classic-accounting-dashboard');
});

test('transactions are added, edited with an invoice’s amount locked, filtered, paged and deleted', async ({ page }, testInfo) => {
  const { owner, ids } = await arrange('cacctrows');
  for (let day = 1; day <= 20; day += 1)
    await book(owner, { date: `${THIS_YEAR}-01-${String(day).padStart(2, '0')}`, description: `Supplies run ${day}`, amount: 10, transaction_type: 'expense', account_id: ids.supplies });
  const invoice = (await owner.classicApi('POST', '/api/v1/invoices', {
    customer: { name: 'Petra', email: 'petra@shop.example' },
    invoice_date: `${THIS_YEAR}-01-02`,
    due_date: `${THIS_YEAR}-01-02`,
    line_items: [{ product_name: 'Service call', quantity: 1, unit_price: 80, subtotal: 80 }],
    tax_rate: 0,
  })) as { id: string };
  const linked = await book(owner, { date: `${THIS_YEAR}-01-02`, description: 'Invoice payment', amount: 80, transaction_type: 'income', account_id: ids.sales, linked_invoice_id: invoice.id });

  await openAccounting(page, owner);
  await openTab(page, 'Transactions');
  await expect(page.getByText('Page 1 of 2')).toBeVisible();

  await page.getByRole('button', { name: 'Add Transaction' }).click();
  await page.getByLabel('Description *').fill('  Gas refill ');
  await page.getByLabel('Amount *').fill('42.5');
  await page.getByLabel('Account *').selectOption({ label: 'Shop Supplies' });
  await page.getByLabel('Category').selectOption({ label: 'Road Trips' });
  await page.getByLabel('Reference Note').fill('Van 2');
  await page.getByRole('button', { name: 'Create' }).click();
  await expect(page.getByRole('heading', { name: 'Transactions' })).toBeVisible();
  const added = (await transactionsOf(owner)).find((row) => row.description === '  Gas refill ');
  expect(added).toMatchObject({ amount: 42.5, date: newYorkToday(), account_id: ids.supplies, category_id: ids.travel, transaction_type: 'expense' });

  // Filters: the note is searched, the dates are inclusive, the totals cover every kept row.
  await page.getByLabel('Search transactions').fill('van 2');
  await expect(page.getByRole('row')).toHaveCount(2);
  await expect(page.getByRole('group', { name: 'Filtered Expenses' })).toContainText(usd(42.5));
  await page.getByRole('button', { name: 'Clear all filters' }).click();
  await page.getByLabel('Date from').fill(`${THIS_YEAR}-01-02`);
  await page.getByLabel('Date to').fill(`${THIS_YEAR}-01-03`);
  await expect(page.getByRole('row')).toHaveCount(4);
  await page.getByLabel('Transaction type').selectOption('income');
  await expect(page.getByRole('row')).toHaveCount(2);
  await expect(page.getByRole('group', { name: 'Filtered Net' })).toContainText(usd(80));

  await page.getByRole('button', { name: 'Edit transaction' }).click();
  await expect(page.getByText(`Linked to Invoice: ${invoice.id}`)).toBeVisible();
  await expect(page.getByLabel('Amount *')).toBeDisabled();
  await page.getByLabel('Description *').fill('Invoice payment, Petra');
  await page.getByLabel('Category').selectOption({ label: 'Road Trips' });
  await page.getByRole('button', { name: 'Update', exact: true }).click();
  await expect(page.getByRole('cell', { name: 'Invoice payment, Petra' })).toBeVisible();
  const edited = (await transactionsOf(owner)).find((row) => row.transaction_id === linked.transaction_id);
  expect(edited).toMatchObject({ amount: 80, linked_invoice_id: invoice.id, category_id: ids.travel, description: 'Invoice payment, Petra' });

  await page.getByRole('button', { name: 'Clear all filters' }).click();
  await expect(page.getByText('Page 1 of 2')).toBeVisible();
  await page.getByRole('button', { name: 'Next' }).click();
  await expect(page.getByText('Page 2 of 2')).toBeVisible();
  await expect(page.getByRole('button', { name: 'Next' })).toBeDisabled();
  const lastRows = page.getByRole('row').filter({ has: page.getByRole('button', { name: 'Delete transaction' }) });
  await expect(lastRows).toHaveCount(2);
  await shoot(page, testInfo, 'classic-accounting-transactions');
  await lastRows.first().getByRole('button', { name: 'Delete transaction' }).click();
  const confirm = page.getByRole('alertdialog', { name: 'Delete Transaction' });
  await expect(confirm).toContainText('Are you sure you want to delete this transaction? This action cannot be undone.');
  await confirm.getByRole('button', { name: 'Delete' }).click();
  await expect(confirm).toBeHidden();
  await expect(page.getByText('Page 2 of 2')).toBeVisible();
  await expect(lastRows).toHaveCount(1);
  expect(await transactionsOf(owner)).toHaveLength(21);
});

test('accounts: a name added trimmed, renamed, a taken name, a refused delete and a record hand-over', async ({ page }, testInfo) => {
  const { owner, ids } = await arrange('cacctbooks');
  await book(owner, { date: `${THIS_YEAR}-01-05`, description: 'Sale', amount: 100, transaction_type: 'income', account_id: ids.sales });
  await book(owner, { date: `${THIS_YEAR}-01-06`, description: 'Sale', amount: 50, transaction_type: 'income', account_id: ids.sales });
  await book(owner, { date: `${THIS_YEAR}-01-07`, description: 'Refund', amount: 25, transaction_type: 'expense', account_id: ids.sales });

  await openAccounting(page, owner);
  await openTab(page, 'Accounts');
  const income = page.getByRole('region', { name: 'Income', exact: true });
  await expect(income.getByRole('listitem').filter({ hasText: 'Counter Sales' })).toContainText(`${usd(175)} · 3 transactions`);

  await page.getByLabel('Account name').fill(' Rent ');
  await page.getByLabel('Account type').selectOption('expense');
  await page.getByLabel('Account name').press('Enter');
  const expense = page.getByRole('region', { name: 'Expense', exact: true });
  await expect(expense.getByRole('listitem').filter({ hasText: /^Rent/ })).toContainText('$0.00 · 0 transactions');
  await expect(page.getByLabel('Account name')).toHaveValue('');
  const names = async () => ((await owner.classicApi('GET', '/api/v1/accounts')) as { accounts: Array<{ name: string }> }).accounts.map((row) => row.name);
  expect(await names()).toContain('Rent');

  await page.getByRole('button', { name: 'Edit account Rent' }).click();
  await page.getByLabel('Edit account name').fill('Store Rent');
  await page.getByRole('button', { name: 'Save' }).click();
  await expect(page.getByRole('button', { name: 'Edit account Store Rent' })).toBeVisible();
  expect(await names()).toEqual(expect.arrayContaining(['Store Rent']));

  await page.getByLabel('Account name').fill('store rent');
  await page.getByRole('button', { name: 'Add Account' }).click();
  await expect(page.getByText('An account with this name already exists.')).toBeVisible();

  await page.getByRole('button', { name: 'Delete account Counter Sales' }).click();
  const confirm = page.getByRole('alertdialog', { name: 'Delete Account' });
  await expect(confirm).toContainText('Are you sure you want to delete "Counter Sales"? This action cannot be undone.');
  await confirm.getByRole('button', { name: 'Delete' }).click();
  await expect(confirm).toBeHidden();
  await expect(page.getByRole('alert')).toHaveText('This account has associated transactions and cannot be deleted.');
  await shoot(page, testInfo, 'classic-accounting-accounts');

  await page.getByRole('button', { name: 'Record transaction for Inbound Freight' }).click();
  await expect(page.getByRole('heading', { name: 'New Transaction' })).toBeVisible();
  await expect(page.getByLabel('Account *')).toHaveValue(ids.freight);
  await page.getByRole('button', { name: 'Cancel' }).first().click();
  await expect(page.getByRole('heading', { name: 'Transactions' })).toBeVisible();
  await openTab(page, 'Dashboard');
  await openTab(page, 'Transactions');
  await expect(page.getByRole('heading', { name: 'New Transaction' })).toHaveCount(0);
});

test('a deleted category tells how many transactions move, and they move to Miscellaneous', async ({ page }, testInfo) => {
  const { owner, ids } = await arrange('cacctcats');
  for (const day of ['01', '02'])
    await book(owner, { date: `${THIS_YEAR}-02-${day}`, description: `Trip ${day}`, amount: 30, transaction_type: 'expense', account_id: ids.supplies, category_id: ids.travel });

  await openAccounting(page, owner);
  await openTab(page, 'Categories');
  const list = page.getByRole('region', { name: 'Categories' });
  await expect(list.getByRole('listitem').filter({ hasText: 'Road Trips' })).toContainText(`${usd(60)} · 2 transactions`);
  await expect(list.getByRole('listitem').filter({ hasText: 'Miscellaneous' })).toContainText('(default)');
  await shoot(page, testInfo, 'classic-accounting-categories');
  await page.getByRole('button', { name: 'Delete category Road Trips' }).click();
  const confirm = page.getByRole('alertdialog', { name: 'Delete Category' });
  await expect(confirm).toContainText('Are you sure you want to delete "Road Trips"? Its 2 transactions will be reassigned to "Miscellaneous".');
  await confirm.getByRole('button', { name: 'Delete' }).click();
  await expect(list.getByRole('listitem').filter({ hasText: 'Road Trips' })).toHaveCount(0);
  await expect(list.getByRole('listitem').filter({ hasText: 'Miscellaneous' })).toContainText(`${usd(60)} · 2 transactions`);
  expect((await transactionsOf(owner)).map((row) => row.category_name)).toEqual(['Miscellaneous', 'Miscellaneous']);
});

test('each server report is saved into Downloads with the stand-in’s bytes, and a failing one says so', async ({ page }, testInfo) => {
  const { owner } = await arrange('cacctcsv');
  await owner.classicApi('POST', '/api/v1/products', { name: '=1+1', price: 5, quantity: 2 });
  await openAccounting(page, owner);
  await openTab(page, 'Reports');
  const status = page.getByRole('status').filter({ hasText: 'downloaded successfully' });
  for (const report of SERVER_CSV_REPORTS) {
    await page.getByRole('button', { name: SERVER_REPORT_TEXTS[report.key].button }).click();
    await expect(status).toContainText(`Saved to: ${SAVED_PATH}`);
    const saved = (await callsNamed(page, 'save_csv_to_downloads')).at(-1)!;
    expect(saved.args.filename).toBe(`${report.filePrefix}_${newYorkToday()}.csv`);
    const text = await reportText(owner, report.endpoint);
    expect(saved.args.contents).toBe(text);
    expect(text.split('\r\n')[0]).toBe(report.header);
    if (report.key === 'inventory') expect(text).toContain("'=1+1");
    if (report.key === 'inventory') await shoot(page, testInfo, 'classic-accounting-reports');
    await expect(status).toBeHidden({ timeout: 10_000 });
  }
  await withFault({ path: '/api/v1/reports/invoices', workspace: owner.workspaceId, status: 500 }, async () => {
    const before = (await callsNamed(page, 'save_csv_to_downloads')).length;
    await page.getByRole('button', { name: 'Download Invoice Summary Report' }).click();
    await expect(page.getByRole('alert')).toHaveText('Could not download invoice summary report. Please try again.');
    expect(await callsNamed(page, 'save_csv_to_downloads')).toHaveLength(before);
  });
});

test('profit and loss follows the presets and custom dates and exports the shown report', async ({ page }) => {
  const { owner, ids } = await arrange('cacctpnl');
  const today = newYorkToday();
  await book(owner, { date: today, description: 'Sale', amount: 200, transaction_type: 'income', account_id: ids.sales });
  await book(owner, { date: today, description: 'Freight', amount: 30.5, transaction_type: 'expense', account_id: ids.freight });
  await book(owner, { date: `${LAST_YEAR}-06-15`, description: 'Old sale', amount: 77, transaction_type: 'income', account_id: ids.sales });
  const asked: string[] = [];
  page.on('request', (request) => {
    const url = new URL(request.url());
    if (url.pathname === '/api/v1/reports/profit-and-loss') asked.push(`${url.searchParams.get('start_date')}..${url.searchParams.get('end_date')}`);
  });
  await openAccounting(page, owner);
  await openTab(page, 'Reports');
  const report = page.getByRole('region', { name: 'Profit & Loss Report' });
  const net = report.getByRole('row', { name: /^Net Profit/ });
  await expect(net).toContainText(usd(169.5));
  await expect(report.getByRole('row', { name: /^Total COGS/ })).toContainText(usd(30.5));
  const quarterStart = String(Math.floor((Number(today.slice(5, 7)) - 1) / 3) * 3 + 1).padStart(2, '0');
  for (const [preset, start] of [
    ['This Month', `${today.slice(0, 7)}-01`],
    ['This Quarter', `${THIS_YEAR}-${quarterStart}-01`],
    ['This Year', `${THIS_YEAR}-01-01`],
  ]) {
    await report.getByRole('button', { name: preset }).click();
    await expect(report.getByRole('button', { name: preset })).toHaveAttribute('aria-pressed', 'true');
    await expect.poll(() => asked).toContain(`${start}..${today}`);
    await expect(net).toContainText(usd(169.5));
  }
  await report.getByRole('button', { name: 'Custom' }).click();
  await report.getByLabel('Start date').fill(`${LAST_YEAR}-06-01`);
  await report.getByLabel('End date').fill(`${LAST_YEAR}-06-30`);
  await expect(net).toContainText(usd(77));
  await expect(report.getByRole('row', { name: /^Total COGS/ })).toHaveCount(0);
  await report.getByRole('button', { name: 'Export CSV' }).click();
  await expect.poll(async () => (await callsNamed(page, 'plugin:fs|write_file')).length).toBe(1);
  expect((await callsNamed(page, 'plugin:dialog|save'))[0].args).toEqual({ defaultPath: `pnl_${LAST_YEAR}-06-01_${LAST_YEAR}-06-30.csv`, filters: [{ name: 'CSV', extensions: ['csv'] }] });
  const written = (await callsNamed(page, 'plugin:fs|write_file'))[0].args;
  expect(written.path).toBe(CHOSEN_PATH);
  expect(decoded(written.data as string)).toBe(
    ['Section,Account,Amount', 'Income,Counter Sales,77.00', ',Total Income,77.00', ',Total COGS,0.00', ',Gross Profit,77.00', ',Total Expenses,0.00', ',Net Profit,77.00'].join('\n'),
  );
  await expect(page.getByRole('alert')).toHaveCount(0);
});

test('a profit and loss export whose write fails says the file was not saved', async ({ page }) => {
  const { owner, ids } = await arrange('cacctpnlfail');
  await book(owner, { date: newYorkToday(), description: 'Sale', amount: 10, transaction_type: 'income', account_id: ids.sales });
  await openAccounting(page, owner, hostOf({ 'plugin:fs|write_file': 'Permission denied' }));
  await openTab(page, 'Reports');
  await page.getByRole('button', { name: 'Export CSV' }).click();
  await expect(page.getByRole('alert')).toHaveText('Could not save the CSV file. Please try again.');
});

test('the tax summary of a chosen year and its export', async ({ page }, testInfo) => {
  const { owner, ids } = await arrange('caccttax');
  await book(owner, { date: `${LAST_YEAR}-04-10`, description: 'Sale', amount: 1000, transaction_type: 'income', account_id: ids.sales });
  await book(owner, { date: `${LAST_YEAR}-04-11`, description: 'Trip', amount: 45.5, transaction_type: 'expense', account_id: ids.supplies, category_id: ids.travel });
  const summary = (await owner.classicApi('GET', `/api/v1/accounting/reports/tax-summary?tax_year=${LAST_YEAR}`)) as { net_taxable_income: number; total_deductible_expenses: number };
  await openAccounting(page, owner);
  await openTab(page, 'Reports');
  await page.getByRole('button', { name: 'Tax Summary' }).click();
  const report = page.getByRole('region', { name: 'Tax Summary Report' });
  await expect(report.getByText(`No data available for ${THIS_YEAR}.`)).toBeVisible();
  await expect(report.getByRole('button', { name: 'Export CSV' })).toHaveCount(0);
  await report.getByLabel('Tax Year:').selectOption(String(LAST_YEAR));
  await expect(report.getByRole('row', { name: /^Gross Income/ })).toContainText(usd(1000));
  await expect(report.getByRole('row', { name: /^Road Trips/ })).toContainText(usd(45.5));
  await expect(report.getByRole('row', { name: /^Net Taxable Income/ })).toContainText(usd(summary.net_taxable_income));
  await shoot(page, testInfo, 'classic-accounting-tax');
  await report.getByRole('button', { name: 'Export CSV' }).click();
  await expect.poll(async () => (await callsNamed(page, 'plugin:fs|write_file')).length).toBe(1);
  expect((await callsNamed(page, 'plugin:dialog|save'))[0].args).toMatchObject({ defaultPath: `tax_summary_${LAST_YEAR}.csv` });
  const text = decoded((await callsNamed(page, 'plugin:fs|write_file'))[0].args.data as string);
  expect(text.split('\n').slice(0, 5)).toEqual(['Item,Amount', 'Gross Income,1000.00', ',', 'Deductible Expenses,', '  Road Trips,45.50']);
});
