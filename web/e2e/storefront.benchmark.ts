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

/**
 * Milliseconds from the click event to the change in which the listing shows its cards (another first card than
 * `before` when given, and no grid dimmed for a reload), watched in the page itself.
 */
async function clickToCards(page: Page, click: () => Promise<void>, before: string | null): Promise<number> {
  await page.evaluate((previous) => {
    const state = window as unknown as { shownAt?: Promise<number> };
    let startedAt = performance.now();
    document.addEventListener('click', () => (startedAt = performance.now()), { capture: true, once: true });
    state.shownAt = new Promise((resolve) => {
      const shown = () => {
        const main = document.getElementById('sf-main')!;
        const title = main.querySelector('.sf-product-card:not(.sf-product-card-skeleton) .sf-product-card-title');
        return !!title && title.textContent !== previous && !main.querySelector('.sf-reloading');
      };
      new MutationObserver((_, observer) => {
        if (!shown()) return;
        observer.disconnect();
        resolve(performance.now() - startedAt);
      }).observe(document.getElementById('sf-main')!, { childList: true, subtree: true, attributes: true, characterData: true });
    });
  }, before);
  await click();
  await expect(page.locator('#sf-main .sf-product-card:not(.sf-product-card-skeleton)').first()).toBeVisible({ timeout: 30_000 });
  return page.evaluate(() => (window as unknown as { shownAt: Promise<number> }).shownAt);
}

test('opening a category of the large catalogue, and its next page, to the cards', async ({ page }) => {
  test.setTimeout(300_000);
  await page.setViewportSize({ width: 1280, height: 800 });
  const listingBytes: Array<Promise<number>> = [];
  page.on('response', (response) => {
    const url = new URL(response.url());
    if (url.pathname.endsWith('/products') && url.searchParams.has('category_id')) listingBytes.push(response.body().then((body) => body.byteLength));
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
  const bytes = await Promise.all(listingBytes);
  console.log(
    [
      `storefront in Chromium, large seed on the live site, category "${category}" (${count})`,
      `  open the category to its cards: median ${median(open).toFixed(0)} ms (${open.map((ms) => ms.toFixed(0)).join(', ')})`,
      `  its next page to the new cards: median ${median(next).toFixed(0)} ms (${next.map((ms) => ms.toFixed(0)).join(', ')})`,
      `  one listing answer: ${(median(bytes) / 1024).toFixed(1)} KiB`,
    ].join('\n'),
  );
});
