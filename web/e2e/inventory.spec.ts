import { expect, test, type Page } from '@playwright/test';
import { inventoryApi } from './inventoryStandIn';
import { signIn } from './support/standIn';

// Northwind Studio, a workspace no other flow changes: its one sample product and the run's own.
const RUN = Date.now().toString(36).toUpperCase();
const LANTERNS = Array.from({ length: 22 }, (_, index) => {
  const n = index + 1;
  return {
    sku: `INV-${RUN}-${String(n).padStart(2, '0')}`,
    name: `Trail Lantern ${String(n).padStart(2, '0')}`,
    quantity: n % 5 === 0 ? 0 : n % 7 === 0 ? 2 : 10 + n,
    reorder_point: 5,
    price: n * 10,
    bin_location: `B-${n}`,
    taxable: true,
  };
});

interface Summary {
  total: number;
  in_stock: number;
  low_stock: number;
  out_of_stock: number;
  total_units: number;
  total_value: string;
}

let api: Awaited<ReturnType<typeof inventoryApi>>;
let storeId: string;
const createdIds: string[] = [];

test.describe.configure({ mode: 'serial' });

test.beforeAll(async () => {
  api = await inventoryApi('max.multi', 'northwind-studio');
  const stores = (await api('GET', '/api/v1/locations')) as Array<{ id: string; is_primary: boolean }>;
  storeId = (stores.find((store) => store.is_primary) ?? stores[0]).id;
  for (const lantern of LANTERNS) {
    const { name, ...fields } = lantern;
    const created = (await api('POST', '/api/v1/products', { ...fields, sales_description: name, location_id: storeId })) as {
      id: string;
    };
    createdIds.push(created.id);
  }
});

test.afterAll(async () => {
  for (const id of createdIds) await api('DELETE', `/api/v1/products/${id}`).catch(() => undefined);
});

async function openInventory(page: Page) {
  await signIn(page, 'max.multi');
  await page.getByRole('dialog', { name: 'Select a workspace' }).getByRole('button', { name: /Northwind Studio/ }).click();
  await page.getByRole('button', { name: 'Inventory Management', exact: true }).click();
  await expect(page).toHaveURL(/\/suite\/inventory$/);
  await page.getByRole('navigation').getByRole('button', { name: 'Inventory', exact: true }).click();
  await expect(page.getByRole('heading', { level: 1, name: 'Inventory' })).toBeVisible();
}

/** Scrolled to first: a scroll that lands after the menu opened would rightly close it. */
async function openRowMenu(page: Page, name: string) {
  const button = page.getByRole('button', { name });
  await button.scrollIntoViewIfNeeded();
  await expect(button).toBeInViewport();
  await button.click();
}

const rows = (page: Page) => page.locator('.inventory-table tbody tr');
const metric = (page: Page, label: string) => page.locator('.metric').filter({ hasText: label });
const usd = (amount: number, locale = 'en-US') => new Intl.NumberFormat(locale, { style: 'currency', currency: 'USD' }).format(amount);

test('lists the store’s products with its metrics and counts, searches, filters, sorts, pages and deletes', async ({ page }, testInfo) => {
  const summary = (await api('GET', `/api/v1/products/summary?location_id=${storeId}`)) as Summary;
  expect(summary.total).toBe(23);
  await openInventory(page);

  await expect(metric(page, 'Total units')).toContainText(summary.total_units.toLocaleString('en-US'));
  await expect(metric(page, 'Total units')).toContainText('Across 23 SKUs');
  await expect(metric(page, 'Inventory value')).toContainText(usd(Number(summary.total_value)));
  await expect(metric(page, 'Low stock')).toContainText(`${summary.low_stock}Requires attention`);
  await expect(metric(page, 'Out of stock')).toContainText(String(summary.out_of_stock));
  const tabs = page.getByRole('tablist', { name: 'Stock status' }).getByRole('tab');
  await expect(tabs).toHaveText([
    `All products ${summary.total}`,
    `In stock ${summary.in_stock}`,
    `Low stock ${summary.low_stock}`,
    `Out of stock ${summary.out_of_stock}`,
  ]);
  await expect(page.locator('.inventory-result-count')).toHaveText('23 products');
  await expect(rows(page)).toHaveCount(20);
  await expect(page.locator('.inventory-pager')).toContainText('Showing 1–20 of 23');
  await page.screenshot({ path: testInfo.outputPath('inventory-light-en.png'), fullPage: true });

  await page.getByRole('button', { name: 'Next page' }).click();
  await expect(page.locator('.inventory-pager')).toContainText('Showing 21–23 of 23');
  await expect(page.locator('.inventory-pager')).toContainText('Page 2 of 2');
  await expect(rows(page)).toHaveCount(3);
  await expect(page.getByRole('button', { name: 'Next page' })).toBeDisabled();

  await page.getByRole('searchbox', { name: 'Search inventory' }).fill('Lantern 07');
  await expect(rows(page)).toHaveCount(1);
  await expect(rows(page).first()).toContainText('Trail Lantern 07');
  await expect(rows(page).first()).toContainText('Low stock');
  await expect(page.locator('.inventory-pager')).toContainText('Showing 1–1 of 1');
  await page.getByRole('button', { name: 'Clear filters' }).click();
  await expect(page.getByRole('searchbox', { name: 'Search inventory' })).toHaveValue('');
  await expect(page.locator('.inventory-result-count')).toHaveText('23 products');

  await page.getByRole('tab', { name: /Out of stock/ }).click();
  await expect(rows(page)).toHaveCount(summary.out_of_stock);
  for (const row of await rows(page).all()) await expect(row).toContainText('Out of stock');
  await page.getByRole('tab', { name: /All products/ }).click();

  const price = page.getByRole('columnheader', { name: 'Price' });
  await price.getByRole('button').click();
  await expect(price).toHaveAttribute('aria-sort', 'ascending');
  await price.getByRole('button').click();
  await expect(price).toHaveAttribute('aria-sort', 'descending');
  await expect(rows(page).first()).toContainText('Trail Lantern 22');
  await expect(rows(page).first()).toContainText('$220.00');

  await openRowMenu(page, 'More actions for Trail Lantern 22');
  const menu = page.getByRole('menu', { name: 'Actions for Trail Lantern 22' });
  await expect(menu.getByRole('menuitem', { name: /Move to transit/ })).toHaveAttribute('aria-disabled', 'true');
  await page.screenshot({ path: testInfo.outputPath('inventory-menu-light-en.png') });
  await menu.getByRole('menuitem', { name: /Delete product/ }).click();
  const confirm = page.getByRole('alertdialog', { name: 'Delete product?' });
  await expect(confirm).toContainText('This deletes Trail Lantern 22 from every location');
  await page.screenshot({ path: testInfo.outputPath('inventory-delete-light-en.png') });
  await confirm.getByRole('button', { name: 'Delete product' }).click();
  await expect(page.getByRole('status')).toHaveText('Trail Lantern 22 deleted.');
  await expect(confirm).toBeHidden();
  await expect(page.locator('.inventory-result-count')).toHaveText('22 products');
  await expect(rows(page).first()).toContainText('Trail Lantern 21');
  expect(((await api('GET', `/api/v1/products?limit=50&offset=0&sku=${LANTERNS[21].sku}`)) as { total: number }).total).toBe(0);

  await rows(page).filter({ hasText: 'Trail Lantern 21' }).getByRole('button', { name: 'View' }).click();
  const drawer = page.locator('.inventory-drawer.open');
  await expect(drawer).toContainText('Trail Lantern 21');
  await page.keyboard.press('Escape');
  await expect(drawer).toHaveCount(0);

  await page.getByRole('button', { name: 'Add product' }).click();
  const notice = page.getByRole('dialog', { name: 'Not available yet' });
  await expect(notice).toContainText('Adding and editing products is not available in this build yet.');
  await notice.getByRole('button', { name: 'Close' }).click();
  await expect(notice).toBeHidden();

  await page.getByRole('button', { name: 'Use dark theme' }).click();
  await expect(page.locator('html')).toHaveAttribute('data-theme', 'dark');
  await page.screenshot({ path: testInfo.outputPath('inventory-dark-en.png'), fullPage: true });
});

async function manageCategory(page: Page, texts: Record<'open' | 'dialog' | 'name' | 'create' | 'rename' | 'save' | 'delete' | 'products' | 'confirm', string>, name: string, renamed: string) {
  await page.getByRole('button', { name: texts.open }).click();
  const dialog = page.getByRole('dialog', { name: texts.dialog });
  await dialog.getByRole('textbox', { name: texts.name }).fill(`  ${name}  `);
  await dialog.getByRole('button', { name: texts.create }).click();
  const row = dialog.locator('.inventory-category-row').filter({ hasText: name });
  await expect(row).toContainText(texts.products);
  await row.getByRole('button', { name: `${texts.rename} ${name}` }).click();
  await dialog.getByRole('textbox', { name: `${texts.rename} ${name}` }).fill(renamed);
  await dialog.getByRole('button', { name: texts.save }).click();
  const renamedRow = dialog.locator('.inventory-category-row').filter({ hasText: renamed });
  await expect(renamedRow).toBeVisible();
  await expect(dialog.locator('.inventory-category-row').filter({ hasText: name })).toHaveCount(0);
  await renamedRow.getByRole('button', { name: `${texts.delete} ${renamed}` }).click();
  await page.getByRole('alertdialog').getByRole('button', { name: texts.confirm }).click();
  await expect(renamedRow).toHaveCount(0);
  return dialog;
}

test('creates, renames and deletes a category', async ({ page }, testInfo) => {
  await openInventory(page);
  const dialog = await manageCategory(
    page,
    {
      open: 'Categories',
      dialog: 'Categories',
      name: 'Category name',
      create: 'Create category',
      rename: 'Rename',
      save: 'Save',
      delete: 'Delete',
      products: '0 products',
      confirm: 'Delete category',
    },
    `Camp Gear ${RUN}`,
    `Camp Kit ${RUN}`,
  );
  await dialog.getByRole('button', { name: 'Create category' }).click();
  await expect(dialog).toContainText('Enter a category name.');
  await page.screenshot({ path: testInfo.outputPath('inventory-categories-light-en.png') });
  await page.keyboard.press('Escape');
  await expect(dialog).toBeHidden();
  const categories = (await api('GET', '/api/v1/categories')) as Array<{ name: string }>;
  expect(categories.map((category) => category.name)).not.toContain(`Camp Kit ${RUN}`);
});

test('reads right in Spanish: the list, the delete confirmation and the categories', async ({ page }, testInfo) => {
  await openInventory(page);
  await page.getByRole('button', { name: 'Cambiar a español' }).click();
  await expect(page.getByRole('heading', { level: 1, name: 'Inventario' })).toBeVisible();
  await expect(page.getByRole('tab', { name: /Todos los productos/ })).toBeVisible();
  await expect(page.locator('.inventory-result-count')).toHaveText(/^\d+ productos$/);
  await expect(page.locator('.inventory-pager')).toContainText(/Mostrando 1–20 de \d+/);
  await expect(page.getByRole('columnheader', { name: 'Precio' })).toBeVisible();
  await expect(metric(page, 'Valor del inventario')).toContainText('A precio de venta');

  await page.getByRole('searchbox', { name: 'Buscar en el inventario' }).fill('Lantern 01');
  await expect(rows(page)).toHaveCount(1);
  await openRowMenu(page, 'Más acciones para Trail Lantern 01');
  await page.getByRole('menuitem', { name: /Eliminar producto/ }).click();
  const confirm = page.getByRole('alertdialog', { name: '¿Eliminar producto?' });
  await expect(confirm).toContainText('Esto elimina Trail Lantern 01 de todas las ubicaciones');
  await page.screenshot({ path: testInfo.outputPath('inventory-delete-light-es.png') });
  await confirm.getByRole('button', { name: 'Eliminar producto' }).click();
  await expect(page.getByRole('status')).toHaveText('Trail Lantern 01 eliminado.');
  await expect(page.getByText('Ningún producto coincide')).toBeVisible();
  await page.getByRole('button', { name: 'Borrar filtros' }).click();
  await expect(rows(page)).toHaveCount(20);

  await page.screenshot({ path: testInfo.outputPath('inventory-light-es.png'), fullPage: true });
  await manageCategory(
    page,
    {
      open: 'Categorías',
      dialog: 'Categorías',
      name: 'Nombre de la categoría',
      create: 'Crear categoría',
      rename: 'Renombrar',
      save: 'Guardar',
      delete: 'Eliminar',
      products: '0 productos',
      confirm: 'Eliminar categoría',
    },
    `Acampada ${RUN}`,
    `Campamento ${RUN}`,
  );
  await page.screenshot({ path: testInfo.outputPath('inventory-categories-light-es.png') });
});
