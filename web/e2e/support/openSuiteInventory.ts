import { expect, type Page } from '@playwright/test';
import { signIn } from './standIn';

export type Language = 'en' | 'es';

/** Signs in a user of one workspace and opens a section of the suite by its navigation name in the language under test. */
export async function openSuiteSection(page: Page, username: string, language: Language, names: Record<Language, string>): Promise<void> {
  await signIn(page, username);
  await expect(page).toHaveURL(/\/dashboard$/);
  // The sign-in helper reads English labels; the suite then opens in the language under test.
  await page.evaluate((lang) => localStorage.setItem('qmh_lang', lang), language);
  await page.goto('/suite/inventory');
  const section = names[language];
  await page.getByRole('navigation', { name: /Main|Principal/ }).getByRole('button', { name: section, exact: true }).click();
  await expect(page.getByRole('heading', { level: 1, name: section })).toBeVisible();
}

/** Signs in a user of one workspace and opens the inventory section in the language under test. */
export function openSuiteInventory(page: Page, username: string, language: Language): Promise<void> {
  return openSuiteSection(page, username, language, { en: 'Inventory', es: 'Inventario' });
}

/** Creates products through the REST interface, a few at a time. */
export async function createProducts(
  api: (method: string, path: string, body?: unknown) => Promise<unknown>,
  products: ReadonlyArray<Record<string, unknown>>,
): Promise<void> {
  for (let start = 0; start < products.length; start += 20)
    await Promise.all(products.slice(start, start + 20).map((product) => api('POST', '/api/v1/products', product)));
}
