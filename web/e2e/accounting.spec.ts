import { readFile } from 'node:fs/promises';
import { expect, test, type Page } from '@playwright/test';
import { fakeHostInitScript } from '../core/host/testing/fakeHostInitScript';
import { ACCOUNTING_EN } from '../core/i18n/dictionaries/en/accounting';
import { ACCOUNTING_ES } from '../core/i18n/dictionaries/es/accounting';
import { newWorkspaceOwner } from './support/newAccount';
import { expectToast } from './support/expectToast';
import { downloadedPdfText } from './support/pdfText';
import { signIn, withFault } from './support/standIn';

// The accounting section, each flow in a workspace of its own with a small ledger arranged through the
// service: a chart, this year's fiscal months with January closed, and an opening balance.
type Language = 'en' | 'es';
type Owner = Awaited<ReturnType<typeof newWorkspaceOwner>>;
type Wire = Record<string, unknown> & { id: string };

test.describe.configure({ timeout: 90_000 });
test.use({ viewport: { width: 1280, height: 800 } });

const TEXTS = { en: ACCOUNTING_EN, es: ACCOUNTING_ES } as const;
const NAV = { en: { nav: 'Main', section: 'Accounting' }, es: { nav: 'Principal', section: 'Contabilidad' } } as const;
const fill = (text: string, values: Record<string, string | number> = {}) => text.replace(/{{(\w+)}}/g, (_, key: string) => String(values[key]));

const YEAR = new Date().getFullYear();
const day = (month: number, date: number) => `${YEAR}-${String(month).padStart(2, '0')}-${String(date).padStart(2, '0')}`;
const lastDay = (month: number) => new Date(YEAR, month, 0).getDate();

interface Ledger {
  owner: Owner;
  ids: Record<'bank' | 'equity' | 'sales' | 'rent' | 'payroll', string>;
  periods: Wire[];
}

async function arrangeLedger(prefix: string): Promise<Ledger> {
  const owner = await newWorkspaceOwner(prefix);
  const account = async (code: string, name: string, type: string, subtype: string) =>
    ((await owner.api('POST', '/api/v1/accounts', { account_code: code, name, account_type: type, account_subtype: subtype, parent_account_id: null })) as Wire).id;
  const ids = {
    bank: await account('1010', 'Bank', 'asset', 'bank'),
    equity: await account('3000', 'Owner equity', 'equity', 'owner_equity'),
    sales: await account('4000', 'Sales', 'income', 'sales_income'),
    rent: await account('6000', 'Rent', 'expense', 'operating_expense'),
    payroll: await account('6100', 'Payroll', 'expense', 'operating_expense'),
  };
  const year = (await owner.api('POST', '/api/v1/fiscal/years', { year_label: `FY${YEAR}`, start_month: 1 })) as Wire;
  const periods: Wire[] = [];
  for (let month = 1; month <= 12; month += 1)
    periods.push((await owner.api('POST', '/api/v1/fiscal/periods', { fiscal_year_id: year.id, period_start: day(month, 1), period_end: day(month, lastDay(month)) })) as Wire);
  await entry(owner, day(1, 2), 'Opening balance', [ids.bank, ids.equity], 1000);
  await owner.api('POST', `/api/v1/fiscal/periods/${periods[0].id}/close`);
  return { owner, ids, periods };
}

/** A posted two-line entry: debit the first account, credit the second. */
async function entry(owner: Owner, date: string, description: string, [debited, credited]: string[], amount: number, post = true): Promise<Wire> {
  const money = amount.toFixed(2);
  return (await owner.api('POST', '/api/v1/journal-entries', {
    entry_date: date,
    description,
    post,
    lines: [
      { account_id: debited, debit: money, credit: '0.00', memo: null },
      { account_id: credited, debit: '0.00', credit: money, memo: null },
    ],
  })) as Wire;
}

async function openAccounting(page: Page, username: string, language: Language) {
  await signIn(page, username);
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.evaluate((lang) => localStorage.setItem('qmh_lang', lang), language);
  await page.goto('/suite/inventory');
  await page.getByRole('navigation', { name: NAV[language].nav }).getByRole('button', { name: NAV[language].section, exact: true }).click();
  await expect(page.getByRole('heading', { level: 1, name: TEXTS[language].page.title })).toBeVisible();
  await expect(page.getByRole('button', { name: TEXTS[language].page.newEntry }).first()).toBeEnabled();
}

const sectionTab = (page: Page, language: Language, tab: keyof typeof ACCOUNTING_EN.tabs) => page.locator('.acc-section-tabs').getByRole('tab', { name: new RegExp(`^${TEXTS[language].tabs[tab]}`) });
const entries = async (owner: Owner) => (await owner.api('GET', '/api/v1/journal-entries')) as Array<Wire & { description: string; entry_number: string; status: string; lines: Array<{ account_id: string; debit: string; credit: string }> }>;

test('money out of 25 for rent is posted as Paid Rent: debit rent, credit bank', async ({ page }) => {
  const { owner, ids } = await arrangeLedger('acc-simple');
  await openAccounting(page, owner.username, 'en');
  const t = TEXTS.en;
  await page.getByRole('button', { name: t.page.newEntry }).first().click();
  const form = page.getByRole('dialog', { name: t.newEntry.title });
  await form.getByLabel(t.newEntry.amount).fill('25');
  await form.getByLabel(t.newEntry.whatFor).selectOption({ label: '6000 · Rent' });
  await form.getByLabel(t.newEntry.paidFrom).selectOption({ label: '1010 · Bank' });
  await expect(form.getByText(fill(t.newEntry.balancedAuto, { amount: '$25.00' }))).toBeVisible();
  await form.getByRole('button', { name: t.newEntry.post }).click();
  await expectToast(page, fill(t.toast.posted, { number: 'JE-0002' }));
  await expect(page.getByRole('dialog', { name: 'JE-0002' })).toBeVisible();
  const saved = (await entries(owner)).find((candidate) => candidate.entry_number === 'JE-0002');
  expect(saved).toMatchObject({ description: 'Paid Rent', status: 'posted' });
  expect(saved?.lines.map((line) => [line.account_id, line.debit, line.credit])).toEqual([
    [ids.rent, '25.00', '0.00'],
    [ids.bank, '0.00', '25.00'],
  ]);
});

test('en español: un borrador cuadrado con el enlace se guarda y se elimina tras confirmar', async ({ page }) => {
  const { owner } = await arrangeLedger('acc-draft');
  await openAccounting(page, owner.username, 'es');
  const t = TEXTS.es;
  await page.getByRole('button', { name: t.page.newEntry }).first().click();
  const form = page.getByRole('dialog', { name: t.newEntry.title });
  await form.getByRole('radio', { name: t.newEntry.advanced }).click();
  await form.getByLabel(t.newEntry.description).fill('Ajuste de enero');
  await form.getByLabel(fill(t.newEntry.lineAccount, { number: 1 })).selectOption({ label: '6000 · Rent' });
  await form.getByLabel(fill(t.newEntry.lineDebit, { number: 1 })).fill('40');
  await form.getByLabel(fill(t.newEntry.lineAccount, { number: 2 })).selectOption({ label: '1010 · Bank' });
  await form.getByRole('button', { name: fill(t.newEntry.balanceWith, { amount: '$40.00' }) }).click();
  await expect(form.getByLabel(fill(t.newEntry.lineCredit, { number: 2 }))).toHaveValue('40');
  await expect(form.getByText(fill(t.newEntry.balanced, { amount: '$40.00' }))).toBeVisible();
  await form.getByRole('button', { name: t.newEntry.saveDraft }).click();
  await expectToast(page, fill(t.toast.savedDraft, { number: 'JE-0002' }));
  const drawer = page.getByRole('dialog', { name: 'JE-0002' });
  await expect(drawer.getByText(t.entryDrawer.draftNote)).toBeVisible();
  await drawer.getByRole('button', { name: t.entryDrawer.delete, exact: true }).click();
  const ask = page.getByRole('alertdialog');
  await expect(ask).toContainText(fill(t.deleteDraft.title, { number: 'JE-0002' }));
  await ask.getByRole('button', { name: t.deleteDraft.confirm }).click();
  await expectToast(page, fill(t.toast.deleted, { number: 'JE-0002' }));
  await expect(drawer).toBeHidden();
  expect((await entries(owner)).map((candidate) => candidate.entry_number)).toEqual(['JE-0001']);
});

test('a draft dated in the closed January is saved while Post stays disabled, with the drawer’s note', async ({ page }) => {
  const { owner, ids } = await arrangeLedger('acc-closed');
  await entry(owner, day(1, 20), 'January correction', [ids.rent, ids.bank], 15, false);
  await openAccounting(page, owner.username, 'en');
  const t = TEXTS.en;
  await sectionTab(page, 'en', 'journal').click();
  await page.getByRole('button', { name: `${t.journal.review} JE-0002` }).click();
  const drawer = page.getByRole('dialog', { name: 'JE-0002' });
  await expect(drawer.getByRole('button', { name: t.entryDrawer.post })).toBeDisabled();
  await expect(drawer.getByRole('note')).toContainText(fill(t.entryDrawer.closedDraft, { month: `January ${YEAR}` }));
  await drawer.getByRole('button', { name: t.entryDrawer.edit, exact: true }).click();
  const form = page.getByRole('dialog', { name: fill(t.newEntry.editTitle, { number: 'JE-0002' }) });
  await expect(form.getByText(t.newEntry.periodClosed, { exact: false })).toBeVisible();
  await expect(form.getByRole('button', { name: t.newEntry.post })).toBeDisabled();
  await form.getByLabel(t.newEntry.description).fill('January correction, checked');
  await form.getByRole('button', { name: t.saveChanges }).click();
  await expectToast(page, fill(t.toast.updated, { number: 'JE-0002' }));
  expect((await entries(owner)).find((candidate) => candidate.entry_number === 'JE-0002')).toMatchObject({ description: 'January correction, checked', status: 'draft' });
});

test('an entry reversed shows its toast and the Reversed badge; filters, search and paging narrow the journal', async ({ page }) => {
  const { owner, ids } = await arrangeLedger('acc-reverse');
  for (let i = 1; i <= 12; i += 1) await entry(owner, day(2, i), `Sale ${i}`, [ids.bank, ids.sales], 10 + i);
  await openAccounting(page, owner.username, 'en');
  const t = TEXTS.en;
  await sectionTab(page, 'en', 'journal').click();
  await expect(page.getByText(fill(t.journal.showing, { from: 1, to: 12, total: 13 }))).toBeVisible();
  await page.getByRole('button', { name: t.journal.nextPage }).click();
  await expect(page.getByText(fill(t.journal.showing, { from: 13, to: 13, total: 13 }))).toBeVisible();
  await page.getByRole('searchbox', { name: t.journal.searchLabel }).fill('Sale 12');
  await expect(page.getByText(fill(t.journal.showing, { from: 1, to: 1, total: 1 }))).toBeVisible();
  await page.getByRole('button', { name: `${t.journal.view} JE-0013` }).click();
  const drawer = page.getByRole('dialog', { name: 'JE-0013' });
  await drawer.getByRole('button', { name: t.entryDrawer.reverse, exact: true }).click();
  await drawer.getByRole('button', { name: t.entryDrawer.createReversal }).click();
  await expectToast(page, fill(t.toast.reversed, { number: 'JE-0013', reversal: 'JE-0014' }));
  await expect(page.getByRole('dialog', { name: 'JE-0014' })).toBeVisible();
  await page.keyboard.press('Escape');
  await page.getByRole('searchbox', { name: t.journal.searchLabel }).fill('');
  await page.getByLabel(t.journal.account, { exact: true }).selectOption({ label: '4000 · Sales' });
  await expect(page.locator('.acc-table tbody tr').filter({ hasText: 'JE-0013' }).getByText(t.status.reversed)).toBeVisible();
  await expect(page.getByText(fill(t.journal.entryCount_other, { count: 13 }))).toBeVisible();
  await page.getByLabel(t.journal.source, { exact: true }).selectOption({ label: t.linked.invoice_payment });
  await expect(page.getByText(t.journal.noMatch)).toBeVisible();
  await page.getByRole('button', { name: t.journal.clearFilters }).last().click();
  await expect(page.getByText(fill(t.journal.showing, { from: 1, to: 12, total: 14 }))).toBeVisible();
});

test('a new account proposes 6010, then 5010 for cost of goods sold; Payroll is deactivated after the confirm and reactivated', async ({ page }) => {
  const { owner } = await arrangeLedger('acc-chart');
  await openAccounting(page, owner.username, 'en');
  const t = TEXTS.en;
  await sectionTab(page, 'en', 'accounts').click();
  await page.getByRole('button', { name: t.page.newAccount }).first().click();
  const drawer = page.getByRole('dialog', { name: t.accountDrawer.newTitle });
  const code = drawer.getByLabel(t.accountDrawer.code, { exact: true });
  await expect(code).toHaveValue('6010');
  await drawer.getByLabel(t.accountDrawer.subtype).selectOption({ label: ACCOUNTING_EN.subtype.cost_of_goods_sold });
  await expect(code).toHaveValue('5010');
  await drawer.getByLabel(t.accountDrawer.name).fill('Freight in');
  await drawer.getByRole('button', { name: t.accountDrawer.create }).click();
  await expectToast(page, fill(t.toast.accountCreated, { code: '5010', name: 'Freight in' }));
  await page.keyboard.press('Escape');
  await page.locator('.acc-chart tbody tr').filter({ hasText: 'Payroll' }).click();
  const payroll = page.getByRole('dialog', { name: fill(t.accountDrawer.accountCode, { code: '6100' }) });
  await payroll.getByRole('button', { name: t.accountDrawer.deactivate }).click();
  const ask = page.getByRole('alertdialog');
  await expect(ask).toContainText(fill(t.accountDrawer.deactivateTitle, { name: 'Payroll' }));
  await ask.getByRole('button', { name: t.accountDrawer.deactivate }).click();
  await expectToast(page, fill(t.toast.deactivated, { name: 'Payroll' }));
  await payroll.getByRole('button', { name: t.accountDrawer.reactivate }).click();
  await expectToast(page, fill(t.toast.reactivated, { name: 'Payroll' }));
  const accounts = (await owner.api('GET', '/api/v1/accounts')) as Array<{ account_code: string; is_active: boolean }>;
  expect(accounts.find((account) => account.account_code === '6100')?.is_active).toBe(true);
  expect(accounts.map((account) => account.account_code)).toContain('5010');
});

test('the overview lists what needs attention; a ready month is closed and a new fiscal year gets twelve months', async ({ page }) => {
  const { owner, periods } = await arrangeLedger('acc-periods');
  await openAccounting(page, owner.username, 'en');
  const t = TEXTS.en;
  const february = `February ${YEAR}`;
  await page.getByRole('button', { name: new RegExp(fill(t.overview.closeMonth, { month: february })) }).click();
  await page.getByRole('button', { name: `${t.periods.close} ${february}` }).click();
  const dialog = page.getByRole('dialog', { name: fill(t.periods.closeTitle, { month: february }) });
  await expect(dialog.getByText(t.periods.cantUndo)).toBeVisible();
  await dialog.getByRole('button', { name: t.periods.closePeriod }).click();
  await expectToast(page, fill(t.periods.closedToast, { month: february }));
  const closed = (await owner.api('GET', '/api/v1/fiscal/periods')) as Array<{ id: string; is_closed: boolean }>;
  expect(closed.find((period) => period.id === periods[1].id)?.is_closed).toBe(true);
  await page.getByRole('button', { name: t.periods.newYear }).first().click();
  const yearDialog = page.getByRole('dialog', { name: t.periods.newYear });
  await expect(yearDialog.getByLabel(t.periods.label)).toHaveValue(`FY${YEAR + 1}`);
  await yearDialog.getByRole('button', { name: t.periods.createYear }).click();
  await expectToast(page, fill(t.periods.createdToast, { label: `FY${YEAR + 1}` }));
  const years = (await owner.api('GET', '/api/v1/fiscal/years')) as Wire[];
  const created = years.find((year) => year.year_label === `FY${YEAR + 1}`)!;
  const months = ((await owner.api('GET', '/api/v1/fiscal/periods')) as Array<{ fiscal_year_id: string }>).filter((period) => period.fiscal_year_id === created.id);
  expect(months).toHaveLength(12);
});

test('a statement line opens its entries; an entry posted elsewhere marks the figures out of date until reloaded; the CSV reads back', async ({ page }) => {
  const { owner, ids } = await arrangeLedger('acc-reports');
  await entry(owner, day(3, 3), 'March sales', [ids.bank, ids.sales], 500);
  await openAccounting(page, owner.username, 'en');
  const t = TEXTS.en;
  await sectionTab(page, 'en', 'reports').click();
  const statement = page.locator('.acc-statement');
  await expect(statement).toContainText('$500.00');
  await entry(owner, day(3, 4), 'Sales posted elsewhere', [ids.bank, ids.sales], 70);
  await page.getByRole('tab', { name: t.reports.balanceSheet }).click();
  await page.getByRole('tab', { name: t.reports.profitAndLoss }).click();
  await expect(statement.getByText(t.reports.outOfDate)).toBeVisible();
  await statement.getByRole('button', { name: t.reports.loadLatest }).click();
  await expect(statement.getByText(t.reports.outOfDate)).toBeHidden();
  await expect(statement).toContainText('$570.00');
  const download = page.waitForEvent('download');
  await page.getByRole('button', { name: t.reports.csv }).click();
  const file = await download;
  expect(file.suggestedFilename()).toMatch(/^Profit and loss - .+ - January 1 \d{4} .+\.csv$/);
  const csv = (await readFile((await file.path())!)).toString('utf8');
  expect(csv.startsWith('\uFEFFProfit and loss\r\n')).toBe(true);
  expect(csv).toContain('\r\nIncome,4000,Sales,570.00\r\n');
  await expectToast(page, fill(t.reports.csvDownloaded, { title: 'Profit and loss' }));
  await statement.getByRole('button', { name: /4000\s+Sales/ }).click();
  await expect(sectionTab(page, 'en', 'journal')).toHaveAttribute('aria-selected', 'true');
  await expect(page.getByText(fill(t.journal.showing, { from: 1, to: 2, total: 2 }))).toBeVisible();
});

test('a failed first load shows the banner and Retry recovers', async ({ page }) => {
  const { owner } = await arrangeLedger('acc-fault');
  const t = TEXTS.en;
  await signIn(page, owner.username);
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.goto('/suite/inventory');
  await withFault({ path: '/api/v1/accounts', method: 'GET', status: 500, workspace: owner.workspaceId }, async () => {
    await page.getByRole('navigation', { name: NAV.en.nav }).getByRole('button', { name: NAV.en.section, exact: true }).click();
    await expect(page.locator('.acc-banner')).toContainText(t.page.loadError);
  });
  await page.locator('.acc-banner').getByRole('button', { name: t.page.retry }).click();
  await expect(page.locator('.acc-banner')).toBeHidden();
  await expect(page.getByRole('button', { name: t.page.newEntry }).first()).toBeEnabled();
});

test('Download PDF goes through the preview, and the PDF holds the balance sheet with its note', async ({ page }) => {
  const { owner, ids } = await arrangeLedger('acc-pdf');
  await entry(owner, day(3, 3), 'Rent paid', [ids.rent, ids.bank], 1234.5);
  await openAccounting(page, owner.username, 'en');
  const t = TEXTS.en;
  await sectionTab(page, 'en', 'reports').click();
  await page.getByRole('tab', { name: t.reports.balanceSheet }).click();
  await expect(page.locator('.acc-statement')).toContainText(t.reports.balancedCheck);
  await page.getByRole('button', { name: t.reports.downloadPdf }).click();
  const preview = page.getByRole('dialog', { name: t.statement.balanceSheet });
  await expect(preview.getByRole('img', { name: 'Page 1 of 1' })).toBeVisible({ timeout: 30_000 });
  const [download] = await Promise.all([page.waitForEvent('download'), preview.getByRole('button', { name: t.reports.downloadPdf }).click()]);
  expect(download.suggestedFilename()).toMatch(/^Balance sheet - .+ - As of [A-Z][a-z]+ \d{1,2} \d{4}\.pdf$/);
  // The toast lasts five seconds: look for it before the slower read of the file.
  await expectToast(page, fill(t.reports.pdfDownloaded, { title: t.statement.balanceSheet }));
  const text = await downloadedPdfText(download);
  for (const part of ['Balance sheet', 'ASSETS', '1010 Bank', 'Current earnings', '($1,234.50)', 'Total liabilities and equity', ACCOUNTING_EN.statement.note]) expect(text).toContain(part);
});

// Two flows that only read Harbor Goods' sample ledger: its invoice-linked entries, and a staff member's refused post.
// The ledger is the workspace's and the invoices list the chosen location's: the section is handed the number,
// which it opens when the invoice is at this location and searches for otherwise.
test('an invoice-linked entry hands its invoice number to the invoices section', async ({ page }) => {
  await openAccounting(page, 'ava.accountant', 'en');
  const t = TEXTS.en;
  await sectionTab(page, 'en', 'journal').click();
  await page.getByLabel(t.journal.source, { exact: true }).selectOption({ label: t.linked.invoice_payment });
  const row = page.locator('.acc-table tbody tr').first();
  const invoiceNumber = (await row.locator('td').nth(1).locator('small').textContent())!.split(' · ')[1];
  await row.click();
  await page.getByRole('button', { name: fill(t.entryDrawer.openSource, { label: invoiceNumber }) }).click();
  await expect(page.getByRole('heading', { level: 1, name: 'Invoices' })).toBeVisible();
  await expect(page.getByRole('searchbox', { name: 'Search invoices' })).toHaveValue(invoiceNumber);
});

test('a staff member’s post is refused in the form with the service’s message', async ({ page }) => {
  await openAccounting(page, 'sam.staff', 'en');
  const t = TEXTS.en;
  await page.getByRole('button', { name: t.page.newEntry }).first().click();
  const form = page.getByRole('dialog', { name: t.newEntry.title });
  await form.getByLabel(t.newEntry.amount).fill('12');
  await form.getByLabel(t.newEntry.whatFor).selectOption({ index: 1 });
  await form.getByLabel(t.newEntry.paidFrom).selectOption({ index: 1 });
  await form.getByRole('button', { name: t.newEntry.post }).click();
  await expect(form.getByRole('alert')).toHaveText('Your role doesn’t allow this.');
  await expect(form.getByRole('button', { name: t.newEntry.post })).toBeEnabled();
});

test('Print writes the statement’s PDF to the host’s temporary folder under a safe name and prints it there', async ({ page }) => {
  const { owner } = await arrangeLedger('acc-print');
  await page.addInitScript(fakeHostInitScript, {
    results: { 'plugin:path|resolve_directory': '/tmp/qmh-fake-temp', 'plugin:fs|write_file': null, print_pdf: null },
    joinPaths: true,
    passHttp: true,
  });
  await openAccounting(page, owner.username, 'en');
  await sectionTab(page, 'en', 'reports').click();
  await page.getByRole('button', { name: TEXTS.en.reports.print, exact: true }).click();
  type Call = { name: string; args: Record<string, unknown> };
  const calls = () => page.evaluate(() => (window as unknown as { __QMH_FAKE_HOST_CALLS__: Call[] }).__QMH_FAKE_HOST_CALLS__);
  await expect.poll(async () => (await calls()).some((call) => call.name === 'print_pdf'), { timeout: 30_000 }).toBe(true);
  const written = (await calls()).find((call) => call.name === 'plugin:fs|write_file')!;
  expect(written.args.path).toMatch(/^\/tmp\/qmh-fake-temp\/[A-Za-z0-9_-]+\.pdf$/);
  expect((await calls()).find((call) => call.name === 'print_pdf')!.args).toEqual({ path: written.args.path });
  await expect(page.getByRole('button', { name: TEXTS.en.reports.print, exact: true })).toBeEnabled();
});
