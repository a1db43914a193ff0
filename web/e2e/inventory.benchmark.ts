import { expect, test, type Page } from '@playwright/test';
import { solidPng } from '../core/testing/solidPng';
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
  const count = page.locator('.inventory-result-count');
  const allProducts = await count.textContent();
  // Each word names 1,250 of the bulk products; the search is cleared between them, so each reads its own rows.
  const words = ['Valve', 'Hinge', 'Socket', 'Clamp', 'Bracket', 'Fitting', 'Spacer'];
  const runs: Array<{ keys: number; afterKey: number; rows: number; sent: number; answered: number }> = [];
  let searchRequests = 0;
  for (const word of words) {
    await search.fill('');
    await expect(count).toHaveText(allProducts ?? '', { timeout: 30_000 });
    const before = requests.length;
    await search.click();
    const keystroke = await timeKeystrokeInPage(page, '1250 products');
    const typed = Date.now();
    await page.keyboard.type(word, { delay: 40 });
    const lastKey = Date.now();
    await expect(count).toHaveText('1250 products', { timeout: 30_000 });
    await expect(rows.first()).toContainText(word);
    const updated = Date.now();
    await expect(rows).toHaveCount(20);
    searchRequests = requests.slice(before).filter((entry) => entry.startsWith('GET /api/v1/products')).length;
    runs.push({ keys: lastKey - typed, afterKey: updated - lastKey, ...(await keystroke()) });
  }
  const mid = (pick: (run: (typeof runs)[number]) => number) => median(runs.map(pick));

  console.log(
    [
      'inventory benchmark (10,000 products in one store)',
      `  open to first rows: ${openMs} ms`,
      `  REST requests to open: ${openRequests.length} (${openRequests.join(', ')})`,
      `  typing a word (${mid((run) => run.keys)} ms of keys), medians of ${runs.length} words, measured in the page from the last key (250 ms of it the debounce):`,
      `    rows updated ${mid((run) => run.rows)} ms (${mid((run) => run.rows) - 250} ms beyond the debounce; all: ${runs.map((run) => run.rows).join(', ')})`,
      `    the list request sent at ${mid((run) => run.sent)} ms, answered at ${mid((run) => run.answered)} ms; rows ${mid((run) => run.rows - run.answered)} ms after its answer`,
      `  from the harness, last key to updated rows: median ${mid((run) => run.afterKey)} ms`,
      `  list and summary requests for the last word's keystrokes: ${searchRequests}`,
      '  rows in the table: 20',
    ].join('\n'),
  );
});

/**
 * Milliseconds, measured in the page from the last keydown, until the result count reads `count`, and when
 * the search's list request left and was answered (its resource timing), so the debounce, the service and
 * the page's own work can be told apart.
 */
async function timeKeystrokeInPage(page: Page, count: string) {
  await page.evaluate((count) => {
    // The rows' pictures fill the resource timing buffer; each search starts with an empty one.
    performance.clearResourceTimings();
    let lastKey = 0;
    document.addEventListener('keydown', () => (lastKey = performance.now()), { capture: true });
    (window as unknown as { keystrokeTiming: Promise<{ rows: number; sent: number; answered: number }> }).keystrokeTiming = new Promise((resolve) => {
      const observer = new MutationObserver(() => {
        if (document.querySelector('.inventory-result-count')?.textContent !== count) return;
        observer.disconnect();
        const rows = performance.now() - lastKey;
        const search = performance
          .getEntriesByType('resource')
          .filter((entry) => entry.name.includes('/api/v1/products?') && entry.name.includes('q=') && entry.startTime >= lastKey)
          .at(-1) as PerformanceResourceTiming | undefined;
        resolve({ rows, sent: search ? search.startTime - lastKey : NaN, answered: search ? search.responseEnd - lastKey : NaN });
      });
      observer.observe(document.body, { childList: true, subtree: true, characterData: true });
    });
  }, count);
  return async () => {
    const timing = await page.evaluate(() => (window as unknown as { keystrokeTiming: Promise<{ rows: number; sent: number; answered: number }> }).keystrokeTiming);
    return { rows: Math.round(timing.rows), sent: Math.round(timing.sent), answered: Math.round(timing.answered) };
  };
}

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

/**
 * Milliseconds, measured in the page, from the next event of that type on a matching element until the
 * selector `until` is first present (or, with `gone`, absent): the harness's own locator work is left out.
 */
async function timeInPage(page: Page, event: 'click' | 'keydown', on: string, until: string, gone = false) {
  await page.evaluate(
    ({ event, on, until, gone }) => {
      (window as unknown as { benchTiming: Promise<number> }).benchTiming = new Promise<number>((resolve) => {
        let start = 0;
        const reached = () => (document.querySelector(until) === null) === gone;
        document.addEventListener(event, (fired) => {
          if ((fired.target as Element).closest(on)) start = performance.now();
        }, { capture: true, once: true });
        const observer = new MutationObserver(() => {
          if (!start || !reached()) return;
          observer.disconnect();
          resolve(performance.now() - start);
        });
        observer.observe(document.body, { childList: true, subtree: true, characterData: true });
      });
    },
    { event, on, until, gone },
  );
  return async () => Math.round(await page.evaluate(() => (window as unknown as { benchTiming: Promise<number> }).benchTiming));
}

test('scanner lookups and product creates over 10,000 products', async ({ page }) => {
  test.setTimeout(180_000);
  await signIn(page, 'olivia.owner');
  await page.getByRole('button', { name: 'Inventory Management', exact: true }).click();
  await page.getByRole('navigation').getByRole('button', { name: 'Inventory', exact: true }).click();
  await expect(page.locator('.inventory-table tbody tr').first()).toBeVisible({ timeout: 30_000 });

  const lookups: number[] = [];
  await page.getByRole('button', { name: 'Scan product' }).click();
  const scanner = page.getByRole('dialog', { name: 'Scan product' });
  await scanner.getByRole('tab', { name: 'Manual entry' }).click();
  const field = scanner.getByRole('textbox', { name: 'Enter barcode or SKU' });
  for (const number of [4321, 17, 9999, 5000, 1234, 8765, 250]) {
    const sku = `BULK-${String(number).padStart(5, '0')}`;
    await field.fill(sku);
    const timing = await timeInPage(page, 'keydown', '#scan-search-input', '.scan-result');
    await field.press('Enter');
    await expect(scanner.getByText(`SKU: ${sku}`)).toBeVisible({ timeout: 30_000 });
    lookups.push(await timing());
  }
  await page.keyboard.press('Escape');

  const png = (fill: number) => ({ name: `bench-${fill}.png`, mimeType: 'image/png', buffer: solidPng(16, 16, [fill, 80, 120]) });
  const creates: number[] = [];
  for (let run = 0; run < 5; run += 1) {
    await page.getByRole('button', { name: 'Add product', exact: true }).click();
    const drawer = page.getByRole('dialog', { name: 'Add product' });
    const chooser = page.waitForEvent('filechooser');
    await drawer.getByRole('button', { name: 'Upload images' }).click();
    await (await chooser).setFiles([png(run * 20), png(run * 20 + 10)]);
    const preview = page.getByRole('dialog', { name: 'Preview product image' });
    await preview.getByRole('button', { name: 'Add image' }).click();
    await preview.getByRole('button', { name: 'Add image' }).click();
    await expect(drawer.getByText('2/5 images · first is primary')).toBeVisible();
    await drawer.getByRole('textbox', { name: 'Product name' }).fill(`Bench Lantern ${Date.now()}`);
    await drawer.getByRole('spinbutton', { name: 'Quantity on hand' }).fill('5');
    await drawer.getByRole('spinbutton', { name: 'Price (USD)' }).fill('10');
    const timing = await timeInPage(page, 'click', '.product-drawer button[type="submit"]', '.product-drawer', true);
    await drawer.getByRole('button', { name: 'Create product' }).click();
    await expect(drawer).toBeHidden({ timeout: 30_000 });
    creates.push(await timing());
  }

  console.log(
    [
      'scanner and product drawer benchmark (10,000 products in one store)',
      `  Enter in the scanner to the shown result, median of ${lookups.length}: ${median(lookups)} ms (all: ${lookups.join(', ')})`,
      `  Create product (two images, five serials) to the closed drawer, median of ${creates.length}: ${median(creates)} ms (all: ${creates.join(', ')})`,
    ].join('\n'),
  );
});
