import { expect, test, type Page } from '@playwright/test';
import { startHarness } from './support/harnessServer';

// The demo operations pages of the e-commerce app, on the applications harness (no service at all).
let harness: Awaited<ReturnType<typeof startHarness>>;
test.beforeAll(async () => {
  harness = await startHarness('apps-harness');
});
test.afterAll(async () => harness.close());
test.use({ viewport: { width: 1280, height: 800 } });

test('the North store scales the dashboard', async ({ page }) => {
  await page.addInitScript(() => localStorage.setItem('qmh_commerce_current_store', 'north'));
  await page.goto(`${harness.url}?app=ecommerce`);
  await expect(page.getByRole('heading', { level: 1, name: 'Good afternoon, North team' })).toBeVisible();
  await expect(page.locator('.commerce-kpi').filter({ hasText: "Today's Sales" })).toContainText('$2,045.27');
  await expect(page.locator('.commerce-kpi').filter({ hasText: 'Registered Customers' })).toContainText('1,002');
});

/** The demo's Products page. */
async function openProducts(page: Page) {
  await page.goto(`${harness.url}?app=ecommerce`);
  await page.getByRole('navigation').getByRole('button', { name: /^Products/ }).click();
}

/** A product of 3 in stock entered in the New Product dialog and sent; the dialog. */
async function addProduct(page: Page, title: string) {
  await page.getByRole('button', { name: 'New Product' }).click();
  const dialog = page.getByRole('dialog', { name: 'New Product' });
  await dialog.getByLabel('Product Title').fill(title);
  await dialog.getByLabel('Price (USD)').fill('49.90');
  await dialog.getByLabel('Initial Stock').fill('3');
  await dialog.getByLabel('Technical Specifications').fill('18V · 2 speeds');
  await dialog.getByRole('button', { name: 'Create Product' }).click();
  return dialog;
}

test('a new product with stock 3 comes first, marked low', async ({ page }) => {
  await openProducts(page);
  await expect(await addProduct(page, 'Cordless Rotary Hammer')).toBeHidden();
  const first = page.locator('.product-card').first();
  await expect(first).toContainText('Cordless Rotary Hammer');
  await expect(first.locator('.stock-line.low')).toHaveText('3 in stock');
});

test('with the storage full a new product is refused and not shown as added', async ({ page }) => {
  await openProducts(page);
  await page.evaluate(() => {
    Storage.prototype.setItem = () => {
      throw new DOMException('full', 'QuotaExceededError');
    };
  });
  const refused = await addProduct(page, 'Too Big To Keep');
  await expect(refused.getByRole('alert')).toContainText("storage is full");
  await expect(refused).toBeVisible();
  await refused.getByRole('button', { name: 'Cancel' }).click();
  await expect(page.getByRole('article', { name: 'Too Big To Keep' })).toHaveCount(0);
});

test('the sync dialog cannot be finished before it is full', async ({ page }) => {
  await page.clock.install();
  await openProducts(page);
  await page.getByRole('button', { name: 'Sync Inventory' }).click();
  const dialog = page.getByRole('dialog', { name: 'Sync Inventory' });
  await expect(dialog.getByRole('button', { name: 'Done' })).toBeDisabled();
  await page.clock.runFor(1200);
  await expect(dialog.getByRole('button', { name: 'Done' })).toBeDisabled();
  await page.clock.runFor(2000);
  await expect(dialog.getByText('Inventory sync complete')).toBeVisible();
  await expect(dialog.getByRole('progressbar')).toHaveAttribute('aria-valuenow', '100');
  await dialog.getByRole('button', { name: 'Done' }).click();
  await expect(dialog).toBeHidden();
});
