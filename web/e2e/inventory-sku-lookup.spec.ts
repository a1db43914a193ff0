import { expect, test, type Page } from '@playwright/test';
import { switchToSpanish } from './support/language';
import { newWorkspaceOwner } from './support/newAccount';
import { createProducts, openSuiteInventory, type Language } from './support/openSuiteInventory';

const TEXTS = {
  en: { search: 'Search inventory', more: 'More actions for', remove: /Delete product/, confirm: 'Delete product?', yes: 'Delete product', done: (name: string) => `${name} deleted.` },
  es: { search: 'Buscar en el inventario', more: 'Más acciones para', remove: /Eliminar producto/, confirm: '¿Eliminar producto?', yes: 'Eliminar producto', done: (name: string) => `${name} eliminado.` },
} satisfies Record<Language, unknown>;

const product = (sku: string, name: string) => ({ sku, sales_description: name, quantity: 3, reorder_point: 1, price: 10, taxable: true });

async function deleteFound(page: Page, texts: (typeof TEXTS)[Language], name: string) {
  await page.getByRole('searchbox', { name: texts.search }).fill(name);
  await expect(page.getByRole('row', { name: new RegExp(name) })).toHaveCount(1);
  await page.getByRole('button', { name: `${texts.more} ${name}` }).click();
  await page.getByRole('menuitem', { name: texts.remove }).click();
  await page.getByRole('alertdialog', { name: texts.confirm }).getByRole('button', { name: texts.yes }).click();
  await expect(page.getByRole('status')).toHaveText(texts.done(name));
}

test('deletes a product whose SKU is part of 210 longer SKUs, in English and Spanish', async ({ page }) => {
  const { username, api } = await newWorkspaceOwner('sku');
  const longer = Array.from({ length: 210 }, (_, index) => product(`ACC-${1000 + index}`, `Accessory ${1000 + index}`));
  await createProducts(api, [...longer, product('ACC-1', 'Zzz Target Item'), product('SPARE-1', 'Zzz Spare Item')]);

  await openSuiteInventory(page, username, 'en');
  await deleteFound(page, TEXTS.en, 'Zzz Target Item');
  const left = async (query: string) => ((await api('GET', `/api/v1/products?limit=1&offset=0&${query}`)) as { total: number }).total;
  expect(await left('sku=ACC-1')).toBe(0);
  expect(await left('q=ACC-1')).toBe(210);

  await switchToSpanish(page);
  await deleteFound(page, TEXTS.es, 'Zzz Spare Item');
});
