import { expect, test, type Page } from '@playwright/test';
import { newWorkspaceOwner } from './support/newAccount';
import { sentInvoice } from './support/sentInvoice';
import { addFault, removeFault, signIn } from './support/standIn';

// The lists the session holds are checked again when a section that shows them opens: another member's change
// made through the service shows at the next visit, and a service that cannot be reached is the section's error
// state, never the figures shown before. Each flow in a workspace of its own.
test.describe.configure({ timeout: 90_000 });
test.use({ viewport: { width: 1280, height: 800 } });

type Owner = Awaited<ReturnType<typeof newWorkspaceOwner>>;

const section = (page: Page, name: string) => page.getByRole('navigation', { name: 'Main' }).getByRole('button', { name, exact: true });
const card = (page: Page, label: string) => page.getByRole('article').filter({ hasText: label });

async function product(owner: Owner, name: string, quantity: number) {
  await owner.api('POST', '/api/v1/products', { sku: `FRS-${Date.now().toString(36)}-${quantity}`, sales_description: name, quantity, reorder_point: 1, price: 20, taxable: true });
}

async function postedEntry(owner: Owner, description: string, [debited, credited]: string[]) {
  await owner.api('POST', '/api/v1/journal-entries', {
    entry_date: new Date().toISOString().slice(0, 10),
    description,
    post: true,
    lines: [
      { account_id: debited, debit: '25.00', credit: '0.00', memo: null },
      { account_id: credited, debit: '0.00', credit: '25.00', memo: null },
    ],
  });
}

/**
 * The re-reads of a list whose last answer carried a validator and that did not send it back: a section's check
 * must be a conditional read wherever the service allows one.
 */
function unconditionalRereads(page: Page): string[] {
  const validators = new Map<string, string>();
  const faults: string[] = [];
  page.on('request', (request) => {
    const url = new URL(request.url());
    const held = validators.get(url.pathname + url.search);
    if (request.method() === 'GET' && held && request.headers()['if-none-match'] !== held) faults.push(`${url.pathname}${url.search}`);
  });
  page.on('response', (response) => {
    const url = new URL(response.url());
    const etag = response.headers()['etag'];
    if (response.request().method() === 'GET' && url.pathname.startsWith('/api/v1/') && etag) validators.set(url.pathname + url.search, etag);
  });
  return faults;
}

test('another member’s changes show at the next visit of Dashboard, Inventory, Invoices and Accounting', async ({ page }) => {
  const owner = await newWorkspaceOwner('freshlists');
  const account = async (code: string, name: string, type: string, subtype: string) =>
    ((await owner.api('POST', '/api/v1/accounts', { account_code: code, name, account_type: type, account_subtype: subtype, parent_account_id: null })) as { id: string }).id;
  const ledger = [await account('1010', 'Bank', 'asset', 'bank'), await account('4000', 'Sales', 'income', 'sales_income')];
  await product(owner, 'Porch Light', 5);
  const first = await sentInvoice(owner, 'Ada Client', 'ada@shop.example');
  await postedEntry(owner, 'Counter sale', ledger);

  await signIn(page, owner.username);
  await expect(page).toHaveURL(/\/dashboard$/);
  const rereads = unconditionalRereads(page);
  await page.goto('/suite/inventory');
  // The suite's first load, on a loaded runner.
  await expect(card(page, 'Total units')).toContainText('5', { timeout: 30_000 });
  await expect(card(page, 'Open invoices')).toContainText('1');
  await section(page, 'Inventory').click();
  await expect(page.getByRole('row', { name: /Porch Light/ })).toBeVisible();
  await section(page, 'Invoices').click();
  await expect(page.getByRole('row').filter({ hasText: first })).toBeVisible();
  await section(page, 'Accounting').click();
  await page.locator('.acc-section-tabs').getByRole('tab', { name: /^Journal/ }).click();
  await expect(page.locator('.acc-table tbody tr').filter({ hasText: 'Counter sale' })).toBeVisible();

  // Another member, through the service: 50 units received on a new product, an invoice issued, an entry posted.
  await product(owner, 'Garden Hose', 50);
  const second = await sentInvoice(owner, 'Bea Client', 'bea@shop.example');
  await postedEntry(owner, 'Paid supplier', ledger);

  await section(page, 'Dashboard').click();
  await expect(card(page, 'Total units')).toContainText('55');
  await expect(card(page, 'Open invoices')).toContainText('2');
  await section(page, 'Inventory').click();
  await expect(page.getByRole('row', { name: /Garden Hose/ })).toBeVisible();
  await section(page, 'Invoices').click();
  await expect(page.getByRole('row').filter({ hasText: second })).toBeVisible();
  await section(page, 'Accounting').click();
  await page.locator('.acc-section-tabs').getByRole('tab', { name: /^Journal/ }).click();
  await expect(page.locator('.acc-table tbody tr').filter({ hasText: 'Paid supplier' })).toBeVisible();
  expect(rereads).toEqual([]);
});

test('with the service unreachable the Dashboard shows its error state, not the figures it showed before', async ({ page }) => {
  const owner = await newWorkspaceOwner('freshdown');
  await product(owner, 'Porch Light', 5);
  await signIn(page, owner.username);
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.goto('/suite/inventory');
  // The suite's first load, on a loaded runner.
  await expect(card(page, 'Total units')).toContainText('5', { timeout: 30_000 });
  await section(page, 'Inventory').click();
  await expect(page.getByRole('row', { name: /Porch Light/ })).toBeVisible();

  const stopped = await addFault({ path: '/api/v1/*', workspace: owner.workspaceId, drop: true });
  try {
    await section(page, 'Dashboard').click();
    await expect(page.getByRole('alert').filter({ hasText: 'The dashboard couldn’t be loaded.' })).toBeVisible({ timeout: 30_000 });
    await expect(card(page, 'Total units')).not.toContainText('5');
    await expect(page.locator('.health-row').filter({ hasText: 'Units in transit' })).toContainText('—');
  } finally {
    await removeFault(stopped);
  }
  await page.getByRole('alert').getByRole('button', { name: 'Retry' }).click();
  await expect(card(page, 'Total units')).toContainText('5');
});
