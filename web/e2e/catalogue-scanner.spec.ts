import { expect, test, type Page } from '@playwright/test';
import { newWorkspaceOwner } from './support/newAccount';
import { signIn, withFault } from './support/standIn';

// The catalogue scanner page against the test build, whose data-sheet settings point at the stand-in's fixtures.
type Owner = Awaited<ReturnType<typeof newWorkspaceOwner>>;
type Product = { product_id: string; name: string; purchase_description?: string; image_urls?: string[] };

const KNOWN_GTIN = '4006381333931';
const UNKNOWN_GTIN = '4006381333948';
const DRILL = 'Northfield NF-200 Cordless Drill';

let owner: Owner;
test.describe.configure({ mode: 'serial', timeout: 90_000 });

test.beforeAll(async () => {
  owner = await newWorkspaceOwner('scanner');
});

async function openScanner(page: Page) {
  await signIn(page, owner.username);
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.goto('/scanner');
  await expect(page.getByRole('heading', { name: 'Catalog Scanner' })).toBeVisible();
  await expect(page.getByLabel('Scan or enter GTIN')).toBeFocused();
}

async function scan(page: Page, gtin: string) {
  await page.getByLabel('Scan or enter GTIN').fill(gtin);
  await page.getByLabel('Scan or enter GTIN').press('Enter');
}

async function queueUnit(page: Page, condition: string, fields: Record<string, string> = {}) {
  const form = page.getByRole('region', { name: 'Warehouse condition' });
  await form.getByLabel('Condition', { exact: true }).selectOption({ label: condition });
  for (const [label, value] of Object.entries(fields)) await form.getByLabel(label).fill(value);
  await form.getByRole('button', { name: 'Add to queue' }).click();
}

const rows = (page: Page) => page.getByRole('region', { name: 'Session queue' }).getByRole('listitem');
const products = async () => ((await owner.classicApi('GET', '/api/v1/products?limit=50')) as { products: Product[] }).products;

test('a known GTIN shows its card; two units are queued and committed with their product IDs and the image warning', async ({ page }, testInfo) => {
  await openScanner(page);
  await scan(page, KNOWN_GTIN);
  const preview = page.getByRole('region', { name: 'Catalog preview' });
  await expect(preview.getByRole('heading', { name: DRILL })).toBeVisible();
  await expect(preview.getByRole('region', { name: 'Power' }).getByRole('row', { name: /Voltage/ })).toContainText('18 V');
  await expect(preview.getByRole('button', { name: `Show image 2 of 3 for ${DRILL}` })).toBeVisible();
  await queueUnit(page, 'Scratch & Dent', { 'Bin location': 'A-12-3', Price: '80' });
  await queueUnit(page, 'New', { Quantity: '2' });
  await expect(page.getByRole('heading', { name: 'Session queue (2)' })).toBeVisible();
  await page.screenshot({ path: testInfo.outputPath('scanner-queue-en.png'), fullPage: true });

  for (const row of await rows(page).all()) await row.getByRole('button', { name: `Commit Northfield — ${DRILL} to inventory` }).click();
  await expect(rows(page).getByText('Committed')).toHaveCount(2);
  await expect(rows(page).getByText(/^Product ID: /)).toHaveCount(2);
  await expect(rows(page).getByRole('status')).toHaveText(Array(2).fill('1 of 3 image failed to upload. The product was created without them.'));
  const made = (await products()).filter((product) => product.name === DRILL);
  expect(made.map((product) => product.purchase_description).sort()).toEqual([
    'MPN: NF-200 | Condition: New',
    'MPN: NF-200 | Condition: Scratch & Dent | Bin: A-12-3',
  ]);
  expect(made.every((product) => product.image_urls?.length === 2)).toBe(true);
});

test('an unknown GTIN opens the manual form; a create refused once marks only its row, and Retry commit succeeds', async ({ page }) => {
  await openScanner(page);
  await scan(page, UNKNOWN_GTIN);
  await expect(page.getByText(`No Icecat match for GTIN ${UNKNOWN_GTIN}. Enter the product details by hand to continue.`)).toBeVisible();
  await expect(page.getByLabel('GTIN', { exact: true })).toHaveCount(0);
  await page.getByRole('button', { name: 'Use these details' }).click();
  await expect(page.getByRole('alert')).toHaveText(['Brand is required.', 'Title is required.']);
  await page.getByLabel('Brand').fill('Brightline');
  await page.getByLabel('Title').fill('Shop Vacuum');
  await page.getByRole('button', { name: 'Use these details' }).click();
  await expect(page.getByRole('region', { name: 'Catalog preview' }).getByRole('heading', { name: 'Shop Vacuum' })).toBeVisible();
  await queueUnit(page, 'Used');
  await queueUnit(page, 'For Parts');

  const [first, second] = await rows(page).all();
  await withFault({ path: '/api/v1/products', workspace: owner.workspaceId, method: 'POST', status: 500, times: 1 }, async () => {
    await first.getByRole('button', { name: 'Commit Brightline — Shop Vacuum to inventory' }).click();
    await expect(first.getByRole('alert')).toBeVisible();
    await expect(first.getByText('Error', { exact: true })).toBeVisible();
    await expect(second.getByText('Draft', { exact: true })).toBeVisible();
  });
  await first.getByRole('button', { name: 'Retry commit Brightline — Shop Vacuum to inventory' }).click();
  await expect(first.getByText('Committed')).toBeVisible();
  await expect(second.getByText('Draft', { exact: true })).toBeVisible();
  expect((await products()).filter((product) => product.name === 'Shop Vacuum')).toHaveLength(1);
});

test('a second scan during a lookup is ignored and its text kept for the next submit', async ({ page }) => {
  let release = () => {};
  const held = new Promise<void>((resolve) => (release = resolve));
  await page.route('**/__test__/fixtures/datasheets/**', async (route) => {
    await held;
    await route.continue();
  });
  await openScanner(page);
  await scan(page, KNOWN_GTIN);
  await expect(page.getByRole('button', { name: 'Looking up...' })).toBeDisabled();
  await expect(page.getByText('Looking up catalog data…')).toBeVisible();
  await scan(page, UNKNOWN_GTIN);
  await expect(page.getByLabel('Scan or enter GTIN')).toHaveValue(UNKNOWN_GTIN);
  release();
  await expect(page.getByRole('heading', { name: DRILL })).toBeVisible();
  await page.getByLabel('Scan or enter GTIN').press('Enter');
  await expect(page.getByText(`No Icecat match for GTIN ${UNKNOWN_GTIN}. Enter the product details by hand to continue.`)).toBeVisible();
});
