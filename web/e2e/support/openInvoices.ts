import { expect, type Page } from '@playwright/test';
import { signIn } from './standIn';

/** Signs olivia.owner in, picks the store and the language, and opens the invoices section. */
export async function openInvoices(page: Page, store = 'Harbor Main Store', language: 'en' | 'es' = 'en') {
  await signIn(page, 'olivia.owner');
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.evaluate((lang) => localStorage.setItem('qmh_lang', lang), language);
  await page.goto('/suite/inventory');
  if (store !== 'Harbor Main Store') {
    await page.getByRole('button', { name: /Current location|Ubicación actual/ }).click();
    await page.getByRole('option', { name: new RegExp(store) }).click();
  }
  const label = language === 'es' ? 'Facturas' : 'Invoices';
  await page.getByRole('navigation', { name: /Main|Principal/ }).getByRole('button', { name: label, exact: true }).click();
  await expect(page.getByRole('heading', { level: 1, name: label })).toBeVisible();
}
