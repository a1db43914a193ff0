import type { Page } from '@playwright/test';

/** The window at the top of the page (or the whole page), in the light and the dark theme; the page is left light. */
export async function shootBothThemes(page: Page, path: (theme: string) => string, { fullPage = false } = {}) {
  await page.getByRole('heading', { level: 1 }).scrollIntoViewIfNeeded();
  for (const theme of ['light', 'dark'] as const) {
    await page.evaluate((value) => document.documentElement.setAttribute('data-theme', value), theme);
    await page.screenshot({ path: path(theme), fullPage });
  }
  await page.evaluate(() => document.documentElement.setAttribute('data-theme', 'light'));
}
