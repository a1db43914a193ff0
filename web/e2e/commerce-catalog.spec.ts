import { expect, test, type Page, type Request } from '@playwright/test';
import { reloadInSpanish } from './support/language';
import { newWorkspaceOwner } from './support/newAccount';
import { createProducts } from './support/openSuiteInventory';
import { signIn } from './support/standIn';

// A site's catalogue as a workspace owner runs it, on the stand-in, in the test build.
test.use({ viewport: { width: 1280, height: 800 } });

/**
 * A new owner's site of 26 widgets, two pages of them, opened at its catalog; the page's list reads and site writes
 * from the start.
 */
async function openCatalog(page: Page) {
  const owner = await newWorkspaceOwner('commerce-catalog');
  const category = (await owner.api('POST', '/api/v1/categories', { name: 'Widgets' })) as { id: string };
  await createProducts(
    owner.api,
    Array.from({ length: 26 }, (_, i) => ({ sku: `WDG-${String(i + 1).padStart(2, '0')}`, sales_description: `Widget ${String(i + 1).padStart(2, '0')}`, price: '10.00', quantity: 5, category_id: category.id })),
  );
  const site = (await owner.api('POST', '/api/v1/sites', {
    name: 'Widget World',
    template_code: 'classic',
    currency: 'USD',
    locale: 'en-US',
    timezone: 'UTC',
    stock_rules: { low_stock_mode: 'off' },
  })) as { id: string };
  const lists: URL[] = [];
  const writes: Request[] = [];
  page.on('request', (request) => {
    const url = new URL(request.url());
    if (request.method() === 'GET' && url.pathname === `/api/v1/sites/${site.id}/products`) lists.push(url);
    if (request.method() === 'PUT' && url.pathname.startsWith(`/api/v1/sites/${site.id}`)) writes.push(request);
  });

  await signIn(page, owner.username);
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.goto('/suite/ecommerce');
  await page.getByRole('navigation').getByRole('button', { name: /^Catalog/ }).click();
  await expect(page.getByText('26 products', { exact: true })).toBeVisible();
  return { lists, writes };
}

// The app stays English whatever the interface language.
// One seeded catalog for its page-wide controls: the 26 products take a while to arrange.
test('bulk notices, paging whose select-all takes exactly its page, and the stock display; under a Spanish interface it stays English', async ({ page }) => {
  const { writes } = await openCatalog(page);
  await page.getByRole('checkbox', { name: 'Select Widget 03' }).check();
  await page.getByRole('checkbox', { name: 'Select Widget 04' }).check();
  await page.getByRole('checkbox', { name: 'Select Widget 05' }).check();
  await page.getByRole('button', { name: 'Follow category' }).click();
  await expect(page.getByRole('status')).toHaveText('3 products follow their category again.');

  // Two pages; a sort keeps the page.
  await page.getByRole('checkbox', { name: 'Select Widget 01' }).check();
  await page.getByRole('checkbox', { name: 'Select Widget 02' }).check();
  await page.getByRole('button', { name: 'Next' }).click();
  await expect(page.getByText('Page 2 of 2')).toBeVisible();
  await expect(page.getByRole('button', { name: 'Next' })).toBeDisabled();
  await page.getByLabel('Sort').selectOption('price_desc');
  await expect(page.getByText('Page 2 of 2')).toBeVisible();
  // The select-all box on page 2 makes the selection exactly page 2's rows.
  await page.getByRole('checkbox', { name: 'Select every product on this page' }).check();
  await expect(page.getByText('1 selected')).toBeVisible();
  await page.getByRole('button', { name: 'Hide', exact: true }).click();
  await expect(page.getByRole('status')).toHaveText('1 product hidden.');

  const panel = page.locator('.stock-display');
  await panel.getByRole('tab', { name: 'Fixed number' }).click();
  const threshold = panel.getByLabel('Low stock at or below');
  await threshold.fill('20000');
  await expect(threshold).toHaveValue('9999');
  await threshold.fill('0');
  await expect(threshold).toHaveValue('1');
  await panel.getByRole('tab', { name: 'Reorder point' }).click();
  await panel.getByRole('button', { name: 'Save' }).click();
  await expect(page.getByRole('status')).toHaveText('Stock display saved.');
  expect(writes.at(-1)?.postDataJSON()).toEqual({ stock_rules: {}, row_version: 1 });

  await reloadInSpanish(page);
  await page.getByRole('navigation').getByRole('button', { name: /^Catalog/ }).click();
  await expect(page.getByText('26 products', { exact: true })).toBeVisible();
  await expect(page.getByRole('checkbox', { name: 'Select every product on this page' })).toBeVisible();
  await expect(page.getByRole('button', { name: 'Next' })).toBeEnabled();
  await expect(page.getByLabel('Sort')).toBeVisible();
  await expect(page.getByLabel('Site price for Widget 10')).toBeVisible();
  await expect(panel.getByRole('tab', { name: 'Fixed number' })).toBeVisible();
  await expect(panel.getByRole('tab', { name: 'Reorder point' })).toBeVisible();
});

test('a search asks once, from page 1, and the found product takes a site price in place until it is cleared', async ({ page }) => {
  const { lists, writes } = await openCatalog(page);
  // A request 250 ms after the last keystroke, from page 1. Keys come 40 ms apart, so it is one request unless the
  // runner stalls past the pause between two keys (a loaded one does): then a typed prefix has asked too, never
  // one request a key.
  const before = lists.length;
  await page.getByRole('searchbox').pressSequentially('Widget 1', { delay: 40 });
  await expect(page.getByText('10 products', { exact: true })).toBeVisible();
  const searched = lists.slice(before).filter((url) => url.searchParams.has('q'));
  const asked = searched.map((url) => [url.searchParams.get('q') ?? '', url.searchParams.get('offset')] as const);
  expect(asked.at(-1)).toEqual(['Widget 1', '0']);
  expect(asked.length).toBeLessThanOrEqual(3);
  for (const [query, offset] of asked) expect(['Widget 1'.startsWith(query), offset]).toEqual([true, '0']);

  const price = page.getByLabel('Site price for Widget 10');
  await price.fill('12,5');
  await price.press('Enter');
  await expect(page.getByRole('row', { name: /Widget 10/ }).getByText('Site price', { exact: true })).toBeVisible();
  expect(writes.at(-1)?.postDataJSON()).toEqual({ price_override: 12.5 });
  await price.fill('12.345');
  await price.press('Enter');
  await expect(page.getByRole('alert')).toHaveText('Use at most two decimals.');
  await expect(price).toHaveValue('12.50');
  await price.fill('');
  await price.press('Enter');
  await expect(page.getByRole('row', { name: /Widget 10/ }).getByText('Site price', { exact: true })).toHaveCount(0);
  expect(writes.at(-1)?.postDataJSON()).toMatchObject({ price_override: null, row_version: 1 });
});
