import { expect, test, type Page } from '@playwright/test';
import { expectToast } from './support/expectToast';
import { openInvoices as openInvoiceSection } from './support/openInvoices';
import { control, HARBOR_GOODS, withFault } from './support/standIn';
import { standInRest } from './support/standInRest';

// Harbor Goods' sample invoices: at the main store a draft (…-0001), a pending (…-0002) and an e-mailed one
// (…-0003); at North Branch an overdue (…-0004) and a partly paid one (…-0005); at the outlet a paid and a
// cancelled one. The flows run in order and change them, each from where the one before left off.
// E-mails, reminders and previews each render a PDF, the page's heaviest work: a two-core runner needs more
// than the default.
test.describe.configure({ mode: 'default', timeout: 60_000 });
test.use({ viewport: { width: 1280, height: 800 } });

type Api = Awaited<ReturnType<typeof standInRest>>;
interface WireInvoice {
  id: string;
  invoice_number: string;
  location_id: string;
  status: string;
  balance_due: string;
  payments: unknown[];
}

let api: Api;
let numbers: Record<string, string>;
const STORES = { main: 'Harbor Main Store', north: 'North Branch', outlet: 'Harbor Outlet' } as const;
const PDF_READY_MS = 30_000;

const invoicesAt = async (locationId?: string) => (await api('GET', `/api/v1/invoices${locationId ? `?location_id=${locationId}` : ''}`)) as WireInvoice[];
const byNumber = async (number: string) => (await invoicesAt()).find((invoice) => invoice.invoice_number === number)!;
const usdWhole = (amount: number) => new Intl.NumberFormat('en-US', { style: 'currency', currency: 'USD', maximumFractionDigits: 0 }).format(amount);
const isoDay = (daysFromToday: number) => new Date(Date.now() + daysFromToday * 86_400_000).toISOString().slice(0, 10);

test.beforeAll(async () => {
  api = await standInRest('olivia.owner', 'harbor-goods');
  const all = await invoicesAt();
  // The sample's numbers end in its sequence; their year is the one the stand-in was seeded in.
  numbers = Object.fromEntries(all.map((invoice) => [invoice.invoice_number.slice(-4), invoice.invoice_number]));
});

async function openInvoices(page: Page, store: keyof typeof STORES = 'main', language: 'en' | 'es' = 'en') {
  await openInvoiceSection(page, STORES[store], language);
  await expect(rows(page).first()).toBeVisible();
}

const rows = (page: Page) => page.getByRole('row').filter({ has: page.getByRole('cell') });
const row = (page: Page, number: string) => rows(page).filter({ hasText: number });
const tab = (page: Page, name: RegExp) => page.getByRole('tablist').getByRole('tab', { name });
const drawer = (page: Page, number: string) => page.getByRole('dialog', { name: number });

async function chooseStatus(page: Page, number: string, option: RegExp) {
  const select = row(page, number).getByRole('combobox', { name: `Change the status of ${number}` });
  const value = await select.locator('option', { hasText: option }).getAttribute('value');
  await select.selectOption(value!);
}

async function confirmWith(page: Page, title: string, button: string) {
  const dialog = page.getByRole('alertdialog', { name: title }).or(page.getByRole('dialog', { name: title }));
  await dialog.getByRole('button', { name: button, exact: true }).click();
  await expect(dialog).toBeHidden();
}

test('lists the main store’s invoices with their tab counts, key figures and pager; representatives unavailable read Unassigned', async ({ page }) => {
  const listed = await invoicesAt();
  const main = listed.filter((invoice) => invoice.location_id === listed.find((one) => one.invoice_number === numbers['0001'])!.location_id);
  await openInvoices(page);
  await expect(rows(page)).toHaveCount(3);
  for (const [name, count] of [[/^All invoices/, 3], [/^Draft/, 1], [/^Pending/, 1], [/^Sent/, 1], [/^Overdue/, 0], [/^Paid/, 0], [/^Cancelled/, 0]] as const)
    await expect(tab(page, name)).toContainText(String(count));
  await expect(page.getByText('Showing 1–3 of 3')).toBeVisible();
  await expect(page.getByText('Page 1 of 1')).toBeVisible();
  const outstanding = main.filter((invoice) => invoice.status === 'sent').reduce((sum, invoice) => sum + Number(invoice.balance_due), 0);
  await expect(page.getByRole('article').filter({ hasText: 'Outstanding' })).toContainText(usdWhole(outstanding));
  await expect(page.getByRole('button', { name: /^Overdue: \$0\. Show these invoices\.$/ })).toContainText('Nothing overdue');
  for (const number of [numbers['0001'], numbers['0002'], numbers['0003']]) await expect(row(page, number).getByRole('cell').nth(2)).toHaveText('Unassigned');
  await expect(row(page, numbers['0002']).getByTitle('Created, not emailed yet.')).toContainText('Pending');
});

test('issues the draft without e-mail, then e-mails it; an e-mail that is not set up says why in a toast', async ({ page }) => {
  await openInvoices(page);
  const draft = numbers['0001'];
  await row(page, draft).getByRole('button', { name: `Create ${draft}` }).click();
  const issue = page.getByRole('dialog', { name: 'Create this invoice?' });
  await expect(issue).toContainText('Email it to orders@cibaobuilders.example now, or leave it pending and email it later.');
  await issue.getByRole('button', { name: 'Create without email' }).click();
  await expect(issue).toBeHidden();
  await expectToast(page, `${draft} created — pending until it's emailed.`);
  await expect(row(page, draft).getByTitle('Created, not emailed yet.')).toContainText('Pending');

  await chooseStatus(page, draft, /^Sent — email it$/);
  await confirmWith(page, 'Email this invoice?', 'Send invoice');
  await expectToast(page, `${draft} was emailed to orders@cibaobuilders.example.`, { timeout: PDF_READY_MS });
  await expect(row(page, draft).getByTitle('Emailed to the customer.')).toContainText('Sent');
  const outbox = (await control('GET', 'invoice-outbox')) as Array<{ invoice_number: string; pdf_attached: boolean }>;
  expect(outbox.filter((mail) => mail.invoice_number === draft)).toEqual([expect.objectContaining({ pdf_attached: true })]);

  const pending = numbers['0002'];
  await control('POST', 'invoice-email-failures', { reason: 'not_configured' });
  await chooseStatus(page, pending, /^Sent — email it$/);
  await confirmWith(page, 'Email this invoice?', 'Send invoice');
  await expectToast(page, `${pending} could not be emailed: email isn’t set up for this workspace yet. It stays pending.`, { role: 'alert', timeout: PDF_READY_MS });
  await expect(row(page, pending).getByTitle('Created, not emailed yet.')).toContainText('Pending');
});

test('sends three reminders of which one fails, and filters by the Overdue card', async ({ page }) => {
  const north = (await byNumber(numbers['0004'])).location_id;
  for (const [name, email] of [['Ozama Facilities', 'ap@ozama.example'], ['Bahia Marine', 'pay@bahia.example']]) {
    const draft = (await api('POST', '/api/v1/invoices', {
      location_id: north,
      invoice_date: isoDay(-30),
      due_date: isoDay(-12),
      payment_terms: 'Net 18',
      fallback_tax_rate: '0',
      delivery_fee: '0',
      snapshot_customer_name: name,
      snapshot_customer_email: email,
      line_items: [{ tenant_inventory_id: null, snapshot_product_name: 'Site survey', snapshot_unit_price: 120, unit_price: 120, quantity: 1, subtotal: 120, serial_units: ['SVY-4471-A'], line_tax: 0 }],
    })) as WireInvoice;
    await api('POST', `/api/v1/invoices/${draft.id}/status`, { status: 'sent' });
  }
  await openInvoices(page, 'north');
  await page.getByRole('button', { name: /^Overdue: .*Show these invoices\.$/ }).click();
  await expect(tab(page, /^Overdue/)).toHaveAttribute('aria-selected', 'true');
  await expect(rows(page)).toHaveCount(3);

  await page.getByRole('searchbox', { name: 'Search invoices' }).fill('4471');
  await expect(rows(page)).toHaveCount(2);
  await expect(tab(page, /^Overdue/)).toContainText('2');
  await page.getByRole('button', { name: 'Clear filters' }).first().click();

  await control('POST', 'invoice-email-failures', { reason: 'provider_error' });
  await page.getByRole('button', { name: 'Send 3 reminders' }).click();
  const review = page.getByRole('dialog', { name: 'Send payment reminders' });
  await expect(review.getByRole('article')).toHaveCount(3);
  await expect(review).toContainText('3 recipients');
  await review.getByRole('button', { name: 'Send 3 reminders' }).click();
  // Each reminder renders its own PDF first.
  await expectToast(page, 'Sent 2 of 3 reminders. 1 couldn’t be sent — try again.', { role: 'alert', timeout: PDF_READY_MS });
});

test('records a partial then a full payment; a payment whose answer is lost keeps its values and is recorded once', async ({ page }) => {
  const number = numbers['0005'];
  const before = await byNumber(number);
  const balance = Number(before.balance_due);
  await openInvoices(page, 'north');
  await row(page, number).getByRole('button', { name: `Record a payment on ${number}` }).click();
  let dialog = page.getByRole('dialog', { name: 'Record payment' });
  await dialog.getByRole('spinbutton', { name: 'Amount (USD)' }).fill('50');
  const rest = (balance - 50).toFixed(2);
  await expect(dialog).toContainText(`$${rest} will remain`);
  await dialog.getByRole('button', { name: 'Record $50.00' }).click();
  await expect(dialog).toBeHidden();
  await expectToast(page, `Recorded $50.00 on ${number}. $${rest} remains.`);
  await expect(row(page, number).getByRole('cell').nth(6)).toHaveText(`$${rest}`);

  const lostAnswers = { path: `/api/v1/invoices/${before.id}/payments`, workspace: HARBOR_GOODS, method: 'POST', drop_after_handling: true, times: 20 };
  await withFault(lostAnswers, async () => {
    await row(page, number).getByRole('button', { name: `Record a payment on ${number}` }).click();
    dialog = page.getByRole('dialog', { name: 'Record payment' });
    await dialog.getByRole('textbox', { name: 'Reference / note (optional)' }).fill('Check 1187');
    await dialog.getByRole('button', { name: `Record $${rest}` }).click();
    await expect(dialog.getByRole('alert')).toBeVisible({ timeout: 60_000 });
    await expect(dialog.getByRole('spinbutton', { name: 'Amount (USD)' })).toHaveValue(String(balance - 50));
    await expect(dialog.getByRole('textbox', { name: 'Reference / note (optional)' })).toHaveValue('Check 1187');
  });
  await dialog.getByRole('button', { name: `Record $${rest}` }).click();
  await expect(dialog).toBeHidden();
  await expectToast(page, `${number} is now paid in full.`);
  expect((await byNumber(number)).payments).toHaveLength(3);
});

test('the drawer of a paid and an overdue invoice shows the blocks each allows, and cancels the overdue one after asking', async ({ page }) => {
  await openInvoices(page, 'outlet');
  await row(page, numbers['0006']).click();
  let panel = drawer(page, numbers['0006']);
  await expect(panel.getByText('Paid', { exact: true }).first()).toBeVisible();
  await expect(panel.getByRole('button', { name: 'PDF' })).toBeVisible();
  await expect(panel.getByRole('heading', { name: 'Manage' })).toHaveCount(0);
  await expect(panel.getByText('Invoices with payments can’t be cancelled. Use a return instead.')).toHaveCount(0);
  await expect(panel.getByRole('heading', { name: 'Payments (1)' })).toBeVisible();
  await panel.getByRole('button', { name: 'Close invoice' }).click();

  await page.getByRole('navigation', { name: 'Main' }).getByRole('button', { name: 'Inventory', exact: true }).click();
  await page.getByRole('button', { name: /Current location/ }).click();
  await page.getByRole('option', { name: /North Branch/ }).click();
  await page.getByRole('navigation', { name: 'Main' }).getByRole('button', { name: 'Invoices', exact: true }).click();
  await row(page, numbers['0004']).click();
  panel = drawer(page, numbers['0004']);
  await expect(panel.getByRole('button', { name: 'Send reminder' })).toBeVisible();
  await expect(panel.getByRole('button', { name: 'Cancel invoice' })).toBeVisible();
  await panel.getByRole('button', { name: 'Send reminder' }).click();
  await expect(page.getByRole('alertdialog', { name: 'Send payment reminder?' }).or(page.getByRole('dialog', { name: 'Send payment reminder?' }))).toBeVisible();
  await page.getByRole('button', { name: 'Not now' }).click();
  await panel.getByRole('button', { name: 'Cancel invoice' }).click();
  await confirmWith(page, `Cancel ${numbers['0004']}?`, 'Cancel invoice');
  await expectToast(page, `${numbers['0004']} cancelled.`);
  await expect(panel.getByText('Cancelled', { exact: true }).first()).toBeVisible();
  expect((await byNumber(numbers['0004'])).status).toBe('cancelled');
});

test('previews both variants of an invoice, downloads it, and deletes a draft after asking', async ({ page }) => {
  const main = (await byNumber(numbers['0003'])).location_id;
  const draft = (await api('POST', '/api/v1/invoices', {
    location_id: main,
    invoice_date: isoDay(0),
    due_date: isoDay(30),
    snapshot_customer_name: 'Ozama Facilities',
    snapshot_customer_email: 'ap@ozama.example',
    line_items: [{ tenant_inventory_id: null, snapshot_product_name: 'Site survey', snapshot_unit_price: 120, unit_price: 120, quantity: 1, subtotal: 120, serial_units: [], line_tax: 0 }],
  })) as WireInvoice;
  await openInvoices(page);
  await row(page, numbers['0003']).click();
  await drawer(page, numbers['0003']).getByRole('button', { name: 'PDF' }).click();
  const preview = page.getByRole('dialog', { name: `Invoice ${numbers['0003']}` });
  await expect(preview.getByRole('img', { name: 'Page 1 of 1' })).toBeVisible({ timeout: PDF_READY_MS });
  await preview.getByRole('button', { name: 'Delivery' }).click();
  await expect(preview.getByRole('img', { name: 'Page 2 of 2' })).toBeVisible({ timeout: PDF_READY_MS });
  const [download] = await Promise.all([page.waitForEvent('download'), preview.getByRole('button', { name: 'Download PDF' }).click()]);
  expect(download.suggestedFilename()).toBe(`${numbers['0003']}-delivery-packet.pdf`);
  await expectToast(page, `${numbers['0003']} PDF downloaded.`);
  await preview.getByRole('button', { name: 'Close preview' }).click();
  await drawer(page, numbers['0003']).getByRole('button', { name: 'Close invoice' }).click();

  await row(page, draft.invoice_number).click();
  const panel = drawer(page, draft.invoice_number);
  await expect(panel.getByRole('button', { name: 'Create invoice' })).toBeVisible();
  await expect(panel.getByRole('button', { name: 'Edit draft' })).toBeVisible();
  await expect(panel.getByRole('button', { name: /Email invoice|Send reminder/ })).toHaveCount(0);
  await expect(panel.getByText('Not emailed yet')).toHaveCount(0);
  await panel.getByRole('button', { name: 'Delete draft' }).click();
  await confirmWith(page, `Delete draft ${draft.invoice_number}?`, 'Delete draft');
  await expectToast(page, `Draft ${draft.invoice_number} deleted.`);
  await expect(panel).toBeHidden();
  await expect(row(page, draft.invoice_number)).toHaveCount(0);
});

test('speaks Spanish: the list, the tabs, the drawer and the payment dialog', async ({ page }) => {
  await openInvoices(page, 'main', 'es');
  await expect(tab(page, /^Todas las facturas/)).toBeVisible();
  await expect(page.getByText(/^Mostrando 1–\d+ de \d+$/)).toBeVisible();
  await row(page, numbers['0003']).click();
  const panel = drawer(page, numbers['0003']);
  await expect(panel.getByRole('button', { name: 'Cerrar factura' })).toBeVisible();
  await panel.getByRole('button', { name: 'Cerrar factura' }).click();
  await row(page, numbers['0003']).getByRole('button', { name: `Registrar un pago en ${numbers['0003']}` }).click();
  await expect(page.getByRole('dialog', { name: 'Registrar pago' })).toBeVisible();
});
