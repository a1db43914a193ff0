import { expect, test } from '@playwright/test';
import { control, signIn } from './support/standIn';

// Prints figures for the inventory section over 10,000 products in one store; asserts only that it works.
test.beforeAll(async () => {
  await control('POST', 'reset', { seed: 'large' });
});

test.afterAll(async () => {
  await control('POST', 'reset');
});

test('inventory section over 10,000 products', async ({ page }) => {
  test.setTimeout(120_000);
  await signIn(page, 'olivia.owner');
  await page.getByRole('button', { name: 'Inventory Management', exact: true }).click();
  await expect(page).toHaveURL(/\/suite\/inventory$/);
  await expect(page.getByRole('navigation').getByRole('button', { name: 'Inventory', exact: true })).toBeVisible();
  await page.waitForLoadState('networkidle');

  const requests: string[] = [];
  page.on('request', (request) => {
    const url = new URL(request.url());
    if (url.pathname.startsWith('/api/') && request.method() !== 'OPTIONS') requests.push(`${request.method()} ${url.pathname}`);
  });
  const rows = page.locator('.inventory-table tbody tr');

  const opened = Date.now();
  await page.getByRole('navigation').getByRole('button', { name: 'Inventory', exact: true }).click();
  await expect(rows.first()).toBeVisible({ timeout: 30_000 });
  const openMs = Date.now() - opened;
  await page.waitForLoadState('networkidle');
  await expect(page.locator('.inventory-result-count')).toHaveText(/^\d+ products$/);
  const openRequests = [...requests];
  await expect(rows).toHaveCount(20);

  const search = page.getByRole('searchbox', { name: 'Search inventory' });
  await search.click();
  const typed = Date.now();
  await page.keyboard.type('Valve', { delay: 40 });
  const lastKey = Date.now();
  await expect(page.locator('.inventory-result-count')).toHaveText('1250 products', { timeout: 30_000 });
  await expect(rows.first()).toContainText('Valve');
  const updated = Date.now();
  await expect(rows).toHaveCount(20);
  const searchRequests = requests.slice(openRequests.length).filter((entry) => entry.startsWith('GET /api/v1/products'));

  console.log(
    [
      'inventory benchmark (10,000 products in one store)',
      `  open to first rows: ${openMs} ms`,
      `  REST requests to open: ${openRequests.length} (${openRequests.join(', ')})`,
      `  typing "Valve" (${lastKey - typed} ms of keys) to updated rows: ${updated - lastKey} ms after the last key (250 ms of it the debounce)`,
      `  list and summary requests for the five keystrokes: ${searchRequests.length}`,
      '  rows in the table: 20',
    ].join('\n'),
  );
});
