import { expect, test, type Page, type Request } from '@playwright/test';
import { fakeHostInitScript, type FakeHostScript } from '../core/host/testing/fakeHostInitScript';
import { newWorkspaceOwner } from './support/newAccount';
import { idTokenOf } from './support/idTokenOf';
import { addFault, control, type FaultRule, removeFault, signIn, STAND_IN } from './support/standIn';
import { shootBothThemes } from './support/shootBothThemes';

// The older invoice screens on a workspace of their own in the older shape; the flows run in order.
type Call = { name: string; args: Record<string, unknown> };
type Owner = Awaited<ReturnType<typeof newWorkspaceOwner>>;
interface WireInvoice {
  id: string;
  invoice_number: string;
  status: string;
  total: number;
  balance_due: number;
  amount_paid: number;
  notes?: string | null;
  payments: Array<{ id: string; amount: number }>;
  payment_plan?: { term_months: number; down_payment: number; schedule: Array<{ amount: number }> } | null;
}

const TEMP_DIR = '/tmp/qmh-fake-temp';
// The PDF engine and its fonts load on the first document of a page, and a save computes the amounts and
// the schedule: both slow on a loaded machine.
const SLOW_STEP = { timeout: 30_000 };
const FILLERS = 51;
const HOOD = { name: 'Range Hood', price: 249.5, quantity: 6, reorder_point: 1, category: 'Kitchen', serial_number: 'RH-7' };

let owner: Owner;
let hoodId: string;
const invoices: Record<'fees' | 'plain' | 'failing', WireInvoice> = {} as never;

const olderBody = (customer: string, overrides: Record<string, unknown> = {}) => ({
  customer: { name: customer, email: `${customer.toLowerCase().replace(/\W+/g, '.')}@shop.example` },
  invoice_date: '2026-03-02',
  due_date: '2026-04-01',
  line_items: [{ product_name: 'Service call', quantity: 1, unit_price: 80, subtotal: 80 }],
  tax_rate: 0.06,
  ...overrides,
});
const create = (body: object) => owner.classicApi('POST', '/api/v1/invoices', body) as Promise<WireInvoice>;
const stored = (id: string) => owner.classicApi('GET', `/api/v1/invoices/${id}`) as Promise<WireInvoice>;

// Most flows make a PDF or two, which takes a while on a loaded machine.
test.describe.configure({ mode: 'serial', timeout: 60_000 });
test.use({ viewport: { width: 1280, height: 800 } });

test.beforeAll(async () => {
  test.setTimeout(120_000);
  owner = await newWorkspaceOwner('classic-invoices');
  hoodId = ((await owner.classicApi('POST', '/api/v1/products', HOOD)) as { product_id: string }).product_id;
  for (let start = 0; start < FILLERS; start += 20) {
    const batch = Array.from({ length: Math.min(20, FILLERS - start) }, (_, index) => `Filler ${String(start + index + 1).padStart(2, '0')}`);
    await Promise.all(batch.map((name) => create(olderBody(name))));
  }
  invoices.fees = await create(olderBody('Marta Lindqvist', { delivery_fee: 40, installation_fee: 25 }));
  invoices.plain = await create(olderBody('Omar Haddad'));
  invoices.failing = await create(olderBody('Petra Novak'));
  await owner.classicApi('POST', `/api/v1/invoices/${invoices.plain.id}/status`, { status: 'sent' });
});

// This file's fault rules only: flows of other files run beside these with rules of their own.
const faults: number[] = [];
const injectFault = async (rule: Omit<FaultRule, 'workspace'>) => faults.push(await addFault({ ...rule, workspace: owner.workspaceId }));

test.afterEach(async () => {
  await Promise.all(faults.splice(0).map(removeFault));
});

async function openInvoices(page: Page, host?: FakeHostScript) {
  if (host) await page.addInitScript(fakeHostInitScript, host);
  await signIn(page, owner.username);
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.goto('/invoices');
  await expect(page.getByRole('heading', { level: 1, name: 'Invoice Management' })).toBeVisible();
  await expect(rows(page).first()).toBeVisible();
}

const rows = (page: Page) => page.getByRole('row').filter({ has: page.getByRole('cell') });
const hostCalls = (page: Page) => page.evaluate(() => (window as unknown as { __QMH_FAKE_HOST_CALLS__: Call[] }).__QMH_FAKE_HOST_CALLS__);

async function openInvoice(page: Page, invoice: WireInvoice) {
  await page.getByLabel('Search').fill(invoice.invoice_number);
  await expect(rows(page)).toHaveCount(1);
  await rows(page).getByRole('button', { name: 'View' }).click();
  await expect(page.getByRole('heading', { level: 1, name: invoice.invoice_number })).toBeVisible();
}

const paymentTiles = (page: Page) => page.getByRole('region', { name: 'Payments' });

test('pages through the invoices and filters them by status and search', async ({ page }, testInfo) => {
  await openInvoices(page);
  await expect(rows(page)).toHaveCount(50);
  await expect(page.getByText('Page 1').first()).toBeVisible();
  await shootBothThemes(page, (theme) => testInfo.outputPath(`classic-invoice-list-${theme}.png`));

  await page.getByRole('button', { name: 'Next' }).first().click();
  await expect(page.getByText('Page 2').first()).toBeVisible();
  await expect(rows(page)).toHaveCount(FILLERS + 3 - 50);
  await expect(page.getByRole('button', { name: 'Next' }).first()).toBeDisabled();
  await page.getByRole('button', { name: 'Prev' }).first().click();
  await expect(rows(page)).toHaveCount(50);

  // A filter goes back to the first page.
  await page.getByRole('button', { name: 'Next' }).first().click();
  await expect(page.getByText('Page 2').first()).toBeVisible();
  await page.getByLabel('Status').selectOption('sent');
  await expect(page.getByText('Page 1').first()).toBeVisible();
  await expect(rows(page)).toHaveCount(1);
  await expect(rows(page)).toContainText(invoices.plain.invoice_number);
  await page.getByLabel('Status').selectOption('all');

  await page.getByLabel('Search').fill('Lindqvist');
  await expect(rows(page)).toHaveCount(1);
  await expect(rows(page)).toContainText('Marta Lindqvist');
  await page.getByLabel('Search').fill('Nobody Of That Name');
  await expect(page.getByText('No invoices match your filters')).toBeVisible();
});

for (const { name, host, expectOpened } of [
  {
    name: 'prints through the host, the temporary file named with the sanitised number',
    host: { results: { print_pdf: null } },
    expectOpened: false,
  },
  {
    name: 'opens the file with the default viewer when the host cannot print it',
    host: { errors: { print_pdf: 'Failed to run osascript: not found' } },
    expectOpened: true,
  },
]) {
  test(name, async ({ page }, testInfo) => {
    await openInvoices(page, {
      results: { 'plugin:path|resolve_directory': TEMP_DIR, 'plugin:fs|write_file': null, 'plugin:opener|open_path': null, ...host.results },
      errors: host.errors,
      joinPaths: true,
      passHttp: true,
    });
    // A number with characters a file name must not carry.
    const shown = invoices.fees.invoice_number.replace('-', '/').replace('-', ' ');
    await page.route(`**/api/v1/invoices/${invoices.fees.id}`, async (route) => {
      // The test runner does not resolve the service's name, nor lead its port to the stand-in's; the browser does.
      const response = await route.fetch({ url: route.request().url().replace(/^https:\/\/api\.qmh\.localhost:8781/, STAND_IN) });
      await route.fulfill({ response, json: { ...((await response.json()) as WireInvoice), invoice_number: shown } });
    });
    await page.getByLabel('Search').fill(invoices.fees.invoice_number);
    await expect(rows(page)).toHaveCount(1);
    await rows(page).getByRole('button', { name: 'View' }).click();
    await expect(page.getByRole('heading', { level: 1, name: shown })).toBeVisible();
    // The delivery fee opens the two copies.
    await expect(page.getByRole('button', { name: 'Loading Ticket + Customer Copy' })).toHaveAttribute('aria-pressed', 'true');
    if (!expectOpened) await shootBothThemes(page, (theme) => testInfo.outputPath(`classic-invoice-detail-${theme}.png`));

    await page.getByRole('button', { name: 'Print', exact: true }).click();
    const safeName = shown.replace(/[^A-Za-z0-9_-]/g, '_');
    const fileName = new RegExp(`^${TEMP_DIR}/invoice-print-${safeName}-\\d+\\.pdf$`);
    await expect.poll(async () => (await hostCalls(page)).some((call) => call.name === 'print_pdf'), SLOW_STEP).toBe(true);
    const calls = await hostCalls(page);
    const written = calls.find((call) => call.name === 'plugin:fs|write_file')!;
    expect(written.args.path).toMatch(fileName);
    expect(atob(written.args.data as string).slice(0, 5)).toBe('%PDF-');
    expect(calls.find((call) => call.name === 'print_pdf')!.args).toEqual({ path: written.args.path });
    if (expectOpened) {
      await expect.poll(async () => (await hostCalls(page)).find((call) => call.name === 'plugin:opener|open_path')?.args).toEqual({ path: written.args.path });
    } else {
      expect(calls.some((call) => call.name === 'plugin:opener|open_path')).toBe(false);
    }
    await expect(page.getByRole('button', { name: 'Print', exact: true })).toBeEnabled();
    await expect(page.getByRole('alert')).toHaveCount(0);
  });
}

test('downloads the invoice to the path the save dialog answers', async ({ page }) => {
  await openInvoices(page, {
    results: { 'plugin:dialog|save': '/home/shop/Documents/invoice.pdf', 'plugin:fs|write_file': null },
    passHttp: true,
  });
  await openInvoice(page, invoices.plain);
  await page.getByRole('button', { name: 'Download', exact: true }).click();
  await expect(page.getByRole('status')).toContainText('Invoice downloaded successfully.Saved to: /home/shop/Documents/invoice.pdf', SLOW_STEP);
  const calls = await hostCalls(page);
  expect(calls.find((call) => call.name === 'plugin:dialog|save')!.args).toMatchObject({ defaultPath: `invoice-${invoices.plain.invoice_number}.pdf` });
  expect(calls.find((call) => call.name === 'plugin:fs|write_file')!.args.path).toBe('/home/shop/Documents/invoice.pdf');
});

test('downloads the invoice in the browser without the host', async ({ page }) => {
  await openInvoices(page);
  await openInvoice(page, invoices.plain);
  const download = page.waitForEvent('download');
  await page.getByRole('button', { name: 'Download', exact: true }).click();
  expect((await download).suggestedFilename()).toBe(`invoice-${invoices.plain.invoice_number}.pdf`);
});

test('e-mails the invoice: a bad recipient is refused, failures are told apart, a good one is sent', async ({ page }) => {
  await openInvoices(page);
  await openInvoice(page, invoices.plain);
  await page.getByRole('button', { name: 'Send Email' }).click();
  const dialog = page.getByRole('dialog', { name: 'Send Invoice via Email' });
  const recipient = dialog.getByLabel('Recipient Email');
  await expect(recipient).toHaveValue('omar.haddad@shop.example');
  for (const [typed, refusal] of [
    ['  ', 'Please enter a valid recipient email.'],
    ['omar@', 'Please enter a valid recipient email address.'],
  ]) {
    await recipient.fill(typed);
    await dialog.getByRole('button', { name: 'Send Email' }).click();
    await expect(dialog.getByRole('alert')).toHaveText(refusal);
  }
  await recipient.fill('omar@shop.example');
  for (const [reason, shown] of [
    ['Sender identity not verified', 'Email service is not configured correctly. Please contact support.'],
    ['Could not generate the PDF', 'Could not prepare the invoice PDF. Please try again.'],
    ['Recipient mailbox rejected', 'This customer does not have a valid email address.'],
    ['Mailbox quota exceeded', 'Mailbox quota exceeded'],
  ]) {
    await control('POST', 'invoice-email-failures', { reason });
    await dialog.getByRole('button', { name: 'Send Email' }).click();
    await expect(dialog.getByRole('alert')).toHaveText(shown, SLOW_STEP);
  }
  await dialog.getByRole('button', { name: 'Send Email' }).click();
  await expect(dialog).toBeHidden(SLOW_STEP);
  await expect(page.getByRole('status')).toContainText('Invoice sent to omar@shop.example.');
  const outbox = (await control('GET', 'invoice-outbox')) as Array<{ invoice_id: string; recipient: string; pdf_attached: boolean }>;
  expect(outbox.filter((mail) => mail.invoice_id === invoices.plain.id)).toEqual([
    expect.objectContaining({ recipient: 'omar@shop.example', pdf_attached: true }),
  ]);
});

test('changes the status', async ({ page }) => {
  await openInvoices(page);
  await openInvoice(page, invoices.fees);
  await page.getByRole('button', { name: 'Update Status' }).click();
  const dialog = page.getByRole('dialog', { name: 'Update Invoice Status' });
  await dialog.getByLabel('New Status').selectOption('overdue');
  await dialog.getByRole('button', { name: 'Update Status' }).click();
  await expect(dialog).toBeHidden();
  await expect(page.locator('header').getByText('Overdue', { exact: true })).toBeVisible();
  expect((await stored(invoices.fees.id)).status).toBe('overdue');
});

test('records a payment and downloads its receipt after a first 404, then edits and deletes it', async ({ page }) => {
  await openInvoices(page);
  await openInvoice(page, invoices.plain);
  const total = (await stored(invoices.plain.id)).total;
  const tile = (label: string) => paymentTiles(page).getByText(label, { exact: true }).locator('..');
  await injectFault({ path: `/api/v1/invoices/${invoices.plain.id}/payments/*`, method: 'GET', status: 404, times: 1 });

  // The browser's own start times: when the runner hears of a request lags behind on a busy machine.
  const receipts: Request[] = [];
  page.on('request', (request) => {
    if (/\/payments\/[^/]+\/receipt$/.test(new URL(request.url()).pathname)) receipts.push(request);
  });
  await page.getByRole('button', { name: 'Record Payment' }).click();
  const record = page.getByRole('dialog', { name: 'Record Payment' });
  await record.getByLabel('Amount').fill('30');
  await record.getByLabel('Method (optional)').fill('Cash');
  const download = page.waitForEvent('download');
  await record.getByRole('button', { name: 'Record Payment' }).click();
  await expect(record).toBeHidden();
  await expect(tile('Amount Paid')).toContainText('$30.00');
  const receipt = await download;
  expect(receipt.suggestedFilename()).toMatch(new RegExp(`^receipt-${invoices.plain.invoice_number}-.+\\.pdf$`));
  expect(receipts).toHaveLength(2);
  const [first, retry] = receipts.map((request) => request.timing().startTime);
  expect(retry - first).toBeGreaterThanOrEqual(850);
  await expect(page.getByRole('status')).toContainText('Receipt downloaded successfully.');

  await page.getByRole('listitem', { name: /^Payment / }).getByRole('button', { name: 'Edit' }).click();
  const edit = page.getByRole('dialog', { name: 'Edit Payment' });
  await edit.getByLabel('Amount').fill('50');
  await edit.getByRole('button', { name: 'Update Payment' }).click();
  await expect(edit).toBeHidden();
  await expect(tile('Balance Due')).toContainText(`$${(total - 50).toFixed(2)}`);
  expect((await stored(invoices.plain.id)).balance_due).toBeCloseTo(total - 50, 2);

  await page.getByRole('listitem', { name: /^Payment / }).getByRole('button', { name: 'Delete' }).click();
  const remove = page.getByRole('dialog', { name: 'Delete payment?' });
  await remove.getByRole('button', { name: 'Delete Payment' }).click();
  await expect(remove).toBeHidden();
  await expect(page.getByText('No payments recorded yet.')).toBeVisible();
  expect(await stored(invoices.plain.id)).toMatchObject({ amount_paid: 0, balance_due: total, payments: [] });
});

test('a paid invoice keeps its payment: no Delete, no Draft or Cancelled to choose', async ({ page }) => {
  const paid = await create(olderBody('Ines Paid'));
  await owner.classicApi('POST', `/api/v1/invoices/${paid.id}/status`, { status: 'sent' });
  await owner.classicApi('POST', `/api/v1/invoices/${paid.id}/payments`, { amount: paid.total, method: 'Cash' });
  await owner.classicApi('POST', `/api/v1/invoices/${paid.id}/status`, { status: 'paid' });
  await openInvoices(page);
  await openInvoice(page, paid);
  const remove = page.locator('header').getByRole('button', { name: 'Delete', exact: true });
  await expect(remove).toBeDisabled();
  await expect(remove).toHaveAttribute('title', 'Invoices with payments can’t be deleted. Use a return instead.');
  await page.getByRole('button', { name: 'Update Status' }).click();
  const dialog = page.getByRole('dialog', { name: 'Update Invoice Status' });
  await expect(dialog.getByLabel('New Status').locator('option')).toHaveText(['Sent', 'Paid', 'Overdue']);
  expect(await stored(paid.id)).toMatchObject({ status: 'paid', amount_paid: paid.total });
});

test('creates an invoice with a discount, fees, a plan and a scanned store serial, then clears its notes', async ({ page }, testInfo) => {
  await openInvoices(page);
  const bodies: Array<Record<string, unknown>> = [];
  page.on('request', (request) => {
    if (['POST', 'PUT'].includes(request.method()) && /\/api\/v1\/invoices(\/[^/]+)?$/.test(new URL(request.url()).pathname)) {
      bodies.push(request.postDataJSON());
    }
  });
  await page.getByRole('button', { name: 'Create New Invoice' }).click();
  await expect(page.getByRole('heading', { level: 1, name: 'Create Invoice' })).toBeVisible();
  await page.getByLabel('Name *', { exact: true }).fill('Ines Carvalho');
  await page.getByLabel('Email *', { exact: true }).fill('ines@shop.example');

  const scan = page.getByRole('textbox', { name: 'Scan barcode' });
  await scan.fill('RH-7-0002');
  await scan.press('Enter');
  const line = page.getByRole('group', { name: 'Line 1' });
  await expect(line.getByLabel('Product Name')).toHaveValue('Range Hood');
  await expect(line.getByLabel('Serial Numbers')).toHaveValue('RH-7-0002');
  await line.getByLabel('Quantity').fill('2');

  await page.getByLabel('Discount (%)').fill('10');
  await page.getByLabel('Delivery Fee').fill('40');
  await page.getByLabel('Installation Fee').fill('25');
  await page.getByLabel('Enable payment plan').check();
  await page.getByLabel('Term (months)').selectOption('6');
  await page.getByLabel('Down payment ($)').fill('100');
  await expect(page.getByRole('list', { name: 'Payment schedule' }).getByRole('listitem')).toHaveCount(7);
  await page.getByLabel('Notes').fill('Leave at the side door.');
  await shootBothThemes(page, (theme) => testInfo.outputPath(`classic-invoice-editor-${theme}.png`));
  const preview = await page.getByRole('list', { name: 'Payment schedule' }).getByRole('listitem').allTextContents();

  await page.getByRole('button', { name: 'Create Invoice' }).click();
  await expect(page.getByRole('heading', { level: 1, name: 'Invoice Management' })).toBeVisible(SLOW_STEP);
  expect(bodies[0]).toMatchObject({
    discount: { type: 'percentage', amount: 0.1 },
    delivery_fee: 40,
    installation_fee: 25,
    payment_plan: { term_months: 6, down_payment: 100 },
    notes: 'Leave at the side door.',
    line_items: [expect.objectContaining({ product_id: hoodId, quantity: 2, serial_numbers: ['RH-7-0002'] })],
  });
  // (2 × 249.50 × 0.9 + 65) × 1.06
  const expectedTotal = Math.round((2 * 249.5 * 0.9 + 65) * 1.06 * 100) / 100;
  const [created] = ((await owner.classicApi('GET', '/api/v1/invoices?search=Carvalho&limit=5')) as { invoices: WireInvoice[] }).invoices;
  expect(created.total).toBeCloseTo(expectedTotal, 2);
  expect(created.payment_plan!.schedule.map((entry) => `$${entry.amount.toFixed(2)}`)).toEqual(preview.map((text) => text.match(/\$[\d.]+$/)![0]));

  await openInvoice(page, created);
  await page.getByRole('button', { name: 'Edit', exact: true }).click();
  await expect(page.getByRole('heading', { level: 1, name: 'Edit Invoice' })).toBeVisible();
  await expect(page.getByLabel('Notes')).toHaveValue('Leave at the side door.');
  await page.getByLabel('Notes').fill('');
  await page.getByRole('button', { name: 'Save Changes' }).click();
  await expect(page.getByRole('heading', { level: 1, name: 'Invoice Management' })).toBeVisible(SLOW_STEP);
  expect(bodies[1]).toHaveProperty('notes', '');
  expect((await stored(created.id)).notes ?? '').toBe('');
});

test('shows an empty return history, and says so when it cannot be loaded', async ({ page }) => {
  await openInvoices(page);
  await injectFault({ path: `/api/v1/invoices/${invoices.failing.id}/returns`, method: 'GET', status: 500, times: 5 });
  for (const [invoice, shown] of [
    [invoices.plain, 'No return or exchange activity for this invoice.'],
    [invoices.failing, 'Could not load return/exchange history. Please try again.'],
  ] as const) {
    await openInvoice(page, invoice);
    const history = page.locator('section').filter({ has: page.getByRole('heading', { name: 'Return/Exchange History' }) });
    await history.getByRole('button', { name: 'Show' }).click();
    await expect(history.getByText(shown)).toBeVisible();
    await page.getByRole('button', { name: 'Back to List' }).click();
  }
});

test('a user of two workspaces downloads a receipt of the chosen one', async ({ page }) => {
  const multi = await newWorkspaceOwner('classic-two');
  const invoice = (await multi.classicApi('POST', '/api/v1/invoices', olderBody('Lena Vogel'))) as WireInvoice;
  await multi.classicApi('POST', `/api/v1/invoices/${invoice.id}/payments`, { amount: 20, method: 'Card' });
  const second = await fetch(`${STAND_IN}/api/v1/workspaces`, {
    method: 'POST',
    headers: { Authorization: `Bearer ${await idTokenOf(multi.username)}`, 'Content-Type': 'application/json' },
    body: JSON.stringify({ name: `Second ${multi.username}`, slug: `second-${multi.username.replace(/[^a-z0-9]+/g, '-')}` }),
  });
  expect(second.status).toBe(201);

  const tenants: Array<string | undefined> = [];
  page.on('request', (request) => {
    if (/\/receipt$/.test(new URL(request.url()).pathname)) tenants.push(request.headers()['x-tenant-id']);
  });
  await signIn(page, multi.username);
  const picker = page.getByRole('dialog', { name: 'Select a workspace' });
  await picker.getByRole('button', { name: new RegExp(`^Shop ${multi.username}`) }).click();
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.goto('/invoices');
  await expect(rows(page)).toHaveCount(1);
  await rows(page).getByRole('button', { name: 'View' }).click();
  const download = page.waitForEvent('download');
  await page.getByRole('listitem', { name: /^Payment / }).getByRole('button', { name: 'Receipt' }).click();
  expect((await download).suggestedFilename()).toMatch(/^receipt-.+\.pdf$/);
  const [workspace] = ((await multi.classicApi('GET', '/api/v1/workspaces')) as Array<{ id: string; slug: string }>).filter((entry) => entry.slug.startsWith('classic-two'));
  expect(tenants).toEqual([workspace.id]);
});
