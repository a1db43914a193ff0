import { expect, type Page } from '@playwright/test';
import { apiTraffic } from './apiTraffic';
import { SHOWN_AFTER, WATCH_SHOWN } from './sectionRows.mjs';

/**
 * `click` → the first frame showing `rows`, on the page's clock (WATCH_SHOWN, given `watch` after the rows), and
 * what the service answered until the page went quiet.
 */
export async function timeShown(page: Page, rows: string, watch: readonly string[], click: () => Promise<void>) {
  let ms = 0;
  const traffic = await apiTraffic(page, async () => {
    await page.evaluate(`(${WATCH_SHOWN})(...${JSON.stringify([rows, ...watch])})`);
    await click();
    await expect(page.locator(rows).first()).toBeVisible({ timeout: 120_000 });
    const shown: unknown = await page.evaluate(`new Promise((done) => (${SHOWN_AFTER})(5000, done))`);
    if (typeof shown !== 'number') throw new Error(`${watch[0]}: ${String(shown)}`);
    ms = shown;
  });
  return { ms, ...traffic };
}
