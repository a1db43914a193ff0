import { expect, test, type Page } from '@playwright/test';
import { startHarness } from './support/harnessServer';
import { control } from './support/standIn';
import { standInRest } from './support/standInRest';

// Prints how long the storefront takes, on the large seed's live site showing every category, from opening a
// category (or its next page) to its cards; asserts only that it works.
const LIVE_SITE = '5eed0000-0000-4000-8000-0000000c5001';
const ROUNDS = 7;

let harness: Awaited<ReturnType<typeof startHarness>>;
test.beforeAll(async () => {
  harness = await startHarness('apps-harness');
  await control('POST', 'reset', { seed: 'large' });
  const owner = await standInRest('olivia.owner', 'harbor-goods');
  await owner('PUT', `/api/v1/sites/${LIVE_SITE}`, { catalog_config: {} });
});

test.afterAll(async () => {
  await control('POST', 'reset');
  await harness.close();
});

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

/** Milliseconds from the click to the first card showing `firstTitle`'s change, measured in the page. */
async function clickToCards(page: Page, click: () => Promise<void>, before: string | null): Promise<number> {
  await page.evaluate(() => {
    (window as unknown as { clickedAt: number }).clickedAt = performance.now();
  });
  await click();
  const cards = page.locator('#sf-main .sf-product-card:not(.sf-product-card-skeleton)');
  await expect(cards.first()).toBeVisible({ timeout: 30_000 });
  if (before !== null) await expect(cards.first().locator('.sf-product-card-title')).not.toHaveText(before, { timeout: 30_000 });
  await expect(page.locator('#sf-main .sf-product-grid.sf-reloading')).toHaveCount(0, { timeout: 30_000 });
  return page.evaluate(() => performance.now() - (window as unknown as { clickedAt: number }).clickedAt);
}

test('opening a category of the large catalogue, and its next page, to the cards', async ({ page }) => {
  test.setTimeout(300_000);
  await page.setViewportSize({ width: 1280, height: 800 });
  const listingBytes: number[] = [];
  page.on('response', async (response) => {
    if (new URL(response.url()).pathname.endsWith('/products')) listingBytes.push((await response.body()).byteLength);
  });
  const design = JSON.stringify({ navigation: {} });
  await page.goto(`${harness.url}?${new URLSearchParams({ app: 'storefront', workspace: 'harbor-goods', slug: 'harbor-tools', design })}`);
  const nav = page.getByRole('navigation', { name: 'Main' });
  await expect(nav.getByRole('link').first()).toBeVisible({ timeout: 30_000 });
  const category = (await nav.getByRole('link').first().textContent())!.trim();

  const open: number[] = [];
  const next: number[] = [];
  for (let round = 0; round < ROUNDS; round += 1) {
    await page.getByRole('link', { name: /home$/ }).first().click();
    await expect(page.locator('#sf-main .sf-hero')).toBeVisible();
    open.push(await clickToCards(page, () => nav.getByRole('link', { name: category }).click(), null));
    const first = (await page.locator('#sf-main .sf-product-card-title').first().textContent())!;
    next.push(await clickToCards(page, () => page.getByRole('button', { name: 'Next page' }).click(), first));
  }
  const count = await page.locator('#sf-main .sf-result-count').textContent();
  console.log(
    [
      `storefront in Chromium, large seed on the live site, category "${category}" (${count})`,
      `  open the category to its cards: median ${median(open).toFixed(0)} ms (${open.map((ms) => ms.toFixed(0)).join(', ')})`,
      `  its next page to the new cards: median ${median(next).toFixed(0)} ms (${next.map((ms) => ms.toFixed(0)).join(', ')})`,
      `  one listing answer: ${(median(listingBytes) / 1024).toFixed(1)} KiB`,
    ].join('\n'),
  );
});
