import { expect, test, type Page, type Request } from '@playwright/test';
import { newWorkspaceOwner } from './support/newAccount';
import { sentInvoice } from './support/sentInvoice';
import { shellToast } from './support/shellToast';
import { signIn } from './support/standIn';

// The lists a section reads are the session's: a write puts what it changed in place, and the sections that
// show it agree at once; a section's opening checks its lists again, once each. Each flow in a workspace of its own.
test.describe.configure({ timeout: 60_000 });
test.use({ viewport: { width: 1280, height: 800 } });

const section = (page: Page, name: string) => page.getByRole('navigation', { name: 'Main' }).getByRole('button', { name, exact: true });

/** The service's requests from now on, as method and path with query. */
function requestsOf(page: Page) {
  const seen: string[] = [];
  page.on('request', (request: Request) => {
    const url = new URL(request.url());
    if (url.pathname.startsWith('/api/v1/')) seen.push(`${request.method()} ${url.pathname}${url.search}`);
  });
  return seen;
}

/** The service's answers to the invoice list from now on: each a read that carried the list, or a check (304). */
function invoiceListAnswersOf(page: Page) {
  const seen = { read: 0, checked: 0, other: [] as number[] };
  page.on('response', (response) => {
    const url = new URL(response.url());
    if (response.request().method() !== 'GET' || url.pathname !== '/api/v1/invoices') return;
    if (response.status() === 200) seen.read += 1;
    else if (response.status() === 304) seen.checked += 1;
    else seen.other.push(response.status());
  });
  return seen;
}

// The whole lists: the catalogue pages through the products 200 at a time; the transit lists carry no filter.
const CATALOGUE_READ = /^GET \/api\/v1\/products\?limit=200/;
const INVOICE_LIST_READ = /^GET \/api\/v1\/invoices(\?|$)/;
const LIST_READS = [CATALOGUE_READ, /^GET \/api\/v1\/transit\/(balances|movements|locations)$/, INVOICE_LIST_READ];
const listReads = (requests: readonly string[], lists = LIST_READS) => requests.filter((request) => lists.some((list) => list.test(request)));

/** The list reads made more often than once for each section opened: a list read twice for one opening. */
function readTooOften(requests: readonly string[], openings: number, lists = LIST_READS): string[] {
  const counts = new Map<string, number>();
  for (const request of listReads(requests, lists)) counts.set(request, (counts.get(request) ?? 0) + 1);
  return [...counts].filter(([, count]) => count > openings).map(([request]) => request);
}

test('after a transit move the inventory row, the transit balances and the product’s history show it, each list checked once', async ({ page }) => {
  const owner = await newWorkspaceOwner('sessiondata');
  const name = 'Porch Light';
  await owner.api('POST', '/api/v1/products', { sku: `SES-${Date.now().toString(36)}`, sales_description: name, quantity: 5, reorder_point: 1, price: 20, taxable: true });
  await signIn(page, owner.username);
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.goto('/suite/inventory');
  await section(page, 'Transit').click();
  await expect(page.getByRole('heading', { level: 1, name: 'Transit' })).toBeVisible();
  await section(page, 'Inventory').click();
  const productRow = page.getByRole('row', { name: new RegExp(name) });
  await expect(productRow.locator('.inventory-num strong')).toHaveText('5');
  await page.waitForLoadState('networkidle');

  const requests = requestsOf(page);
  await page.getByRole('button', { name: `More actions for ${name}` }).click();
  await page.getByRole('menuitem', { name: /Move to transit/ }).click();
  const move = page.getByRole('dialog', { name: 'Move units' });
  await move.getByRole('spinbutton').fill('2');
  await move.getByRole('button', { name: /Move 2 units/ }).click();
  await expect(shellToast(page, `Moved 2 units of ${name} to Repair.`)).toBeVisible();
  await expect(productRow.locator('.inventory-num strong')).toHaveText('3');
  await expect(productRow.locator('.transit-count')).toHaveText('2');

  await section(page, 'Transit').click();
  const held = page.locator('.transit-table tbody tr', { hasText: name });
  await expect(held).toContainText('2');
  await page.getByRole('button', { name: `History for ${name}` }).first().click();
  const history = page.getByRole('dialog', { name });
  await expect(history.getByText('Sent to transit · 2 units')).toHaveCount(1);
  await expect(history.getByText('Available').locator('xpath=..')).toContainText('3');
  await page.waitForLoadState('networkidle');

  // Transit's opening checked the lists once each; the move's figures did not wait for those reads.
  expect(readTooOften(requests, 1)).toEqual([]);
  expect(requests.filter((request) => request.startsWith('GET /api/v1/transit/balances?'))).toHaveLength(1);
});

test('the dashboard’s catalogue and invoices are the sections’ own: read once together, checked once at each opening, and a payment shows on the dashboard', async ({ page }) => {
  const owner = await newWorkspaceOwner('sessiondash');
  const name = 'Garden Hose';
  await owner.api('POST', '/api/v1/products', { sku: `DSH-${Date.now().toString(36)}`, sales_description: name, quantity: 5, reorder_point: 1, price: 20, taxable: true });
  const number = await sentInvoice(owner, 'Bea Client', 'bea@shop.example');
  await signIn(page, owner.username);
  await expect(page).toHaveURL(/\/dashboard$/);
  const requests = requestsOf(page);
  await page.goto('/suite/inventory');
  const card = (label: string) => page.getByRole('article').filter({ hasText: label });
  await expect(card('Total units')).toContainText('5');
  await expect(card('Open invoices')).toContainText('1');
  await page.waitForLoadState('networkidle');
  // One read of each, the suite's and the dashboard's together: a store this small has one page of products.
  expect([listReads(requests, [CATALOGUE_READ]), listReads(requests, [INVOICE_LIST_READ])].map((reads) => reads.length)).toEqual([1, 1]);

  requests.length = 0;
  await section(page, 'Inventory').click();
  await expect(page.getByRole('row', { name: new RegExp(name) })).toBeVisible();
  await section(page, 'Invoices').click();
  const invoiceRow = page.getByRole('row').filter({ hasText: number });
  await invoiceRow.getByRole('button', { name: `Record a payment on ${number}` }).click();
  const dialog = page.getByRole('dialog', { name: 'Record payment' });
  await dialog.getByRole('spinbutton', { name: 'Amount (USD)' }).fill('120');
  await dialog.getByRole('button', { name: 'Record $120.00' }).click();
  await expect(shellToast(page, `${number} is now paid in full.`)).toBeVisible();
  await section(page, 'Dashboard').click();
  await expect(card('Open invoices')).toContainText('0');
  await expect(card('Total units')).toContainText('5');
  await page.waitForLoadState('networkidle');

  // Inventory, Invoices and the Dashboard each checked the catalogue and the invoice list once as they opened;
  // the customer list Invoices opens counts each customer's invoices over the session's list too.
  expect(readTooOften(requests, 3, [CATALOGUE_READ, INVOICE_LIST_READ])).toEqual([]);
});

test('after a payment the invoice row and its customer’s outstanding total agree, each list checked once', async ({ page }) => {
  const owner = await newWorkspaceOwner('sessionpay');
  const name = 'Ada Client';
  const number = await sentInvoice(owner, name, 'ada@shop.example');

  await signIn(page, owner.username);
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.goto('/suite/inventory');
  const opening = invoiceListAnswersOf(page);
  const outstanding = async (amount: string) => {
    await section(page, 'Customers').click();
    await expect(page.getByRole('row', { name: new RegExp(name) }).locator('.cus-num')).toHaveText('1');
    await page.getByRole('row', { name: new RegExp(name) }).click();
    const drawer = page.getByRole('dialog', { name: 'Customer details' });
    await expect(drawer.locator('.cus-amounts > div', { hasText: 'Outstanding balance' })).toContainText(amount);
    await expect(drawer.getByRole('button', { name: `Open invoice ${number}` })).toContainText(`${amount} due`);
    await drawer.getByRole('button', { name: 'Close customer details' }).click();
  };
  await outstanding('$120.00');
  await section(page, 'Invoices').click();
  const invoiceRow = page.getByRole('row').filter({ hasText: number });
  await expect(invoiceRow).toBeVisible();
  await page.waitForLoadState('networkidle');
  // The customer's invoice count, the drawer and Invoices: one read of the invoice list for the three (a section
  // entered with the list held checks it again, which costs a 304).
  expect(opening).toMatchObject({ read: 1, other: [] });

  const requests = requestsOf(page);
  await invoiceRow.getByRole('button', { name: `Record a payment on ${number}` }).click();
  const dialog = page.getByRole('dialog', { name: 'Record payment' });
  await dialog.getByRole('spinbutton', { name: 'Amount (USD)' }).fill('50');
  await dialog.getByRole('button', { name: 'Record $50.00' }).click();
  await expect(shellToast(page, `Recorded $50.00 on ${number}. $70.00 remains.`)).toBeVisible();
  await expect(invoiceRow.getByRole('cell').nth(6)).toHaveText('$70.00');
  await outstanding('$70.00');
  await page.waitForLoadState('networkidle');

  // Customers' opening checked the lists once each.
  expect(readTooOften(requests, 1)).toEqual([]);
});
