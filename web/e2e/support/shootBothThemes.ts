import type { Page } from '@playwright/test';

/** The window at the top of the page, in the light and the dark theme; the page is left light. */
export async function shootBothThemes(page: Page, path: (theme: string) => string) {
  await page.getByRole('heading', { level: 1 }).scrollIntoViewIfNeeded();
  for (const theme of ['light', 'dark'] as const) {
    await page.evaluate((value) => document.documentElement.setAttribute('data-theme', value), theme);
    await page.screenshot({ path: path(theme) });
  }
  await page.evaluate(() => document.documentElement.setAttribute('data-theme', 'light'));
}
