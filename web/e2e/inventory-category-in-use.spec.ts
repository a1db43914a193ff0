import { expect, test, type Page } from '@playwright/test';
import { switchToSpanish } from './support/language';
import { newWorkspaceOwner } from './support/newAccount';
import { createProducts, openSuiteInventory, type Language } from './support/openSuiteInventory';

const TEXTS = {
  en: {
    open: 'Categories',
    remove: 'Delete Camp Gear',
    refusal: 'Camp Gear is used by 2 products. Move them to another category before deleting Camp Gear.',
  },
  es: {
    open: 'Categorías',
    remove: 'Eliminar Camp Gear',
    refusal: 'Camp Gear lo usan 2 productos. Muévelos a otra categoría antes de eliminar Camp Gear.',
  },
} satisfies Record<Language, unknown>;

async function deleteRefused(page: Page, texts: (typeof TEXTS)[Language]) {
  const dialog = page.getByRole('dialog', { name: texts.open });
  await dialog.getByRole('button', { name: texts.remove }).click();
  await expect(dialog.getByRole('alert')).toHaveText(texts.refusal);
  await expect(page.getByRole('alertdialog')).toHaveCount(0);
}

test('refuses to delete a category in use, saying why, in English and Spanish', async ({ page }, testInfo) => {
  const { username, api } = await newWorkspaceOwner('category');
  const { id } = (await api('POST', '/api/v1/categories', { name: 'Camp Gear' })) as { id: string };
  await createProducts(
    api,
    ['Trail Lantern', 'Camp Stove'].map((name, index) => ({ sku: `CAMP-${index + 1}`, sales_description: name, category_id: id, quantity: 4, price: 20, taxable: true })),
  );

  await openSuiteInventory(page, username, 'en');
  await page.getByRole('button', { name: TEXTS.en.open, exact: true }).click();
  await deleteRefused(page, TEXTS.en);
  await page.screenshot({ path: testInfo.outputPath('inventory-category-in-use-en.png') });

  await page.keyboard.press('Escape');
  await switchToSpanish(page);
  await page.getByRole('button', { name: TEXTS.es.open, exact: true }).click();
  await deleteRefused(page, TEXTS.es);
  await page.screenshot({ path: testInfo.outputPath('inventory-category-in-use-es.png') });

  const categories = (await api('GET', '/api/v1/categories')) as Array<{ name: string; product_count: number }>;
  expect(categories).toContainEqual(expect.objectContaining({ name: 'Camp Gear', product_count: 2 }));
});
