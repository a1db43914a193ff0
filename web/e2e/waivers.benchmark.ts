import { expect, test } from '@playwright/test';
import { control, signIn } from './support/standIn';
import { standInRest } from './support/standInRest';

// Prints figures for the waivers section over 2,005 waivers, 2,000 of them signed on screen with their
// images in the list; asserts only that it works.
test.beforeAll(async () => {
  await control('POST', 'reset', { seed: 'large' });
});

test.afterAll(async () => {
  await control('POST', 'reset');
});

test('waivers section over 2,000 signed waivers', async ({ page }) => {
  test.setTimeout(120_000);
  await signIn(page, 'olivia.owner');
  await page.getByRole('button', { name: 'Inventory Management', exact: true }).click();
  await expect(page).toHaveURL(/\/suite\/inventory$/);
  await page.waitForLoadState('networkidle');

  // Sizes are read from the browser's own transfer figures, so measuring does not slow the page.
  const lists: string[] = [];
  let listDone = 0;
  let invoicesDone = 0;
  page.on('requestfinished', (request) => {
    const url = new URL(request.url());
    if (request.method() !== 'GET') return;
    if (url.pathname === '/api/v1/invoices') invoicesDone = Date.now();
    if (url.pathname !== '/api/v1/waivers') return;
    lists.push(url.search);
    listDone = Date.now();
  });

  // Timed in the page: a role query over two thousand rows would itself take seconds.
  await page.evaluate(() => {
    const times = window as unknown as { __clickedAt?: number; __firstRowAt?: number };
    document.addEventListener('click', () => (times.__clickedAt ??= performance.now()), { capture: true, once: true });
    const watch = () => {
      if (document.querySelector('.wvr-table tbody tr')) times.__firstRowAt = performance.now();
      else requestAnimationFrame(watch);
    };
    requestAnimationFrame(watch);
  });
  const opened = Date.now();
  await page.getByRole('navigation').getByRole('button', { name: 'Waivers', exact: true }).click();
  await expect(page.locator('.wvr-table tbody tr').first()).toBeVisible({ timeout: 60_000 });
  const firstRowsMs = await page.evaluate(() => {
    const times = window as unknown as { __clickedAt: number; __firstRowAt: number };
    return Math.round(times.__firstRowAt - times.__clickedAt);
  });
  await expect(page.locator('.wvr-result-count')).toHaveText('2005 waivers');
  const api = await standInRest('olivia.owner', 'harbor-goods');
  let bytes = 0;
  for (const search of lists) bytes += JSON.stringify(await api('GET', `/api/v1/waivers${search}`)).length;

  console.log(
    [
      'waivers benchmark (2,005 waivers, 2,000 signed on screen with PNG signatures)',
      `  open to first rows: ${firstRowsMs} ms`,
      `  list requests: ${lists.length} (${lists.join(', ')})`,
      `  list bytes: ${(bytes / 1024 / 1024).toFixed(2)} MiB`,
      `  open to the last list answer: ${listDone - opened} ms; to the store's invoices (loaded with them): ${invoicesDone - opened} ms`,
    ].join('\n'),
  );
});
