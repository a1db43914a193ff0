import { expect, test, type Page } from '@playwright/test';
import { signIn } from './support/standIn';
import { standInRest } from './support/standInRest';

// Northwind Studio, a workspace no other flow changes: its one sample product and the run's own 22.
// The flows run in order; each one that deletes makes its own product first, so the counts stay.
test.describe.configure({ mode: 'default' });

const RUN = Date.now().toString(36).toUpperCase();
const lantern = (n: number) => ({
  sku: `INV-${RUN}-${String(n).padStart(2, '0')}`,
  name: `Trail Lantern ${String(n).padStart(2, '0')}`,
  quantity: n % 5 === 0 ? 0 : n % 7 === 0 ? 2 : 10 + n,
  reorder_point: 5,
  price: n * 10,
  bin_location: `B-${n}`,
  taxable: true,
});
const LANTERNS = Array.from({ length: 22 }, (_, index) => lantern(index + 1));

interface Summary {
  total: number;
  in_stock: number;
  low_stock: number;
  out_of_stock: number;
  total_units: number;
  total_value: string;
}

let api: Awaited<ReturnType<typeof standInRest>>;
let storeId: string;
const createdIds: string[] = [];

async function createLantern(fields: ReturnType<typeof lantern>): Promise<void> {
  const { name, ...rest } = fields;
  const created = (await api('POST', '/api/v1/products', { ...rest, sales_description: name, location_id: storeId })) as { id: string };
  createdIds.push(created.id);
}

test.beforeAll(async () => {
  api = await standInRest('max.multi', 'northwind-studio');
  const stores = (await api('GET', '/api/v1/locations')) as Array<{ id: string; is_primary: boolean }>;
  storeId = (stores.find((store) => store.is_primary) ?? stores[0]).id;
  for (const fields of LANTERNS) await createLantern(fields);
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

async function inSpanish(page: Page) {
  await page.getByRole('button', { name: 'Cambiar a español' }).click();
  await expect(page.getByRole('heading', { level: 1, name: 'Inventario' })).toBeVisible();
}

/** Scrolled to first: a scroll that lands after the menu opened would rightly close it. */
async function openRowMenu(page: Page, name: string) {
  const button = page.getByRole('button', { name });
  await button.scrollIntoViewIfNeeded();
  await expect(button).toBeInViewport();
  await button.click();
}

const rows = (page: Page) => page.getByRole('row').filter({ has: page.getByRole('cell') });
const metric = (page: Page, label: string) => page.getByRole('article').filter({ hasText: label });
const usd = (amount: number) => new Intl.NumberFormat('en-US', { style: 'currency', currency: 'USD' }).format(amount);
const summaryOf = async () => (await api('GET', `/api/v1/products/summary?location_id=${storeId}`)) as Summary;
const remaining = async (sku: string) => ((await api('GET', `/api/v1/products?limit=50&offset=0&sku=${sku}`)) as { total: number }).total;

test('shows the store’s metrics and counts, in both themes', async ({ page }, testInfo) => {
  const summary = await summaryOf();
  expect(summary.total).toBe(23);
  await openInventory(page);
  await expect(metric(page, 'Total units')).toContainText(summary.total_units.toLocaleString('en-US'));
  await expect(metric(page, 'Total units')).toContainText('Across 23 SKUs');
  await expect(metric(page, 'Inventory value')).toContainText(usd(Number(summary.total_value)));
  await expect(metric(page, 'Low stock')).toContainText(`${summary.low_stock}Requires attention`);
  await expect(metric(page, 'Out of stock')).toContainText(String(summary.out_of_stock));
  await expect(page.getByRole('tablist', { name: 'Stock status' }).getByRole('tab')).toHaveText([
    `All products ${summary.total}`,
    `In stock ${summary.in_stock}`,
    `Low stock ${summary.low_stock}`,
    `Out of stock ${summary.out_of_stock}`,
  ]);
  await expect(page.getByText('23 products', { exact: true })).toBeVisible();
  await page.screenshot({ path: testInfo.outputPath('inventory-light-en.png'), fullPage: true });
  await page.getByRole('button', { name: 'Use dark theme' }).click();
  await expect(page.locator('html')).toHaveAttribute('data-theme', 'dark');
  await page.screenshot({ path: testInfo.outputPath('inventory-dark-en.png'), fullPage: true });
});

test('pages through the list', async ({ page }) => {
  await openInventory(page);
  await expect(rows(page)).toHaveCount(20);
  await expect(page.getByText('Showing 1–20 of 23')).toBeVisible();
  await page.getByRole('button', { name: 'Next page' }).click();
  await expect(page.getByText('Showing 21–23 of 23')).toBeVisible();
  await expect(page.getByText('Page 2 of 2')).toBeVisible();
  await expect(rows(page)).toHaveCount(3);
  await expect(page.getByRole('button', { name: 'Next page' })).toBeDisabled();
});

test('searches by name and clears the search', async ({ page }) => {
  await openInventory(page);
  await page.getByRole('searchbox', { name: 'Search inventory' }).fill('Lantern 07');
  await expect(rows(page)).toHaveCount(1);
  await expect(rows(page).first()).toContainText('Trail Lantern 07');
  await expect(rows(page).first()).toContainText('Low stock');
  await expect(page.getByText('Showing 1–1 of 1')).toBeVisible();
  await page.getByRole('button', { name: 'Clear filters' }).click();
  await expect(page.getByRole('searchbox', { name: 'Search inventory' })).toHaveValue('');
  await expect(page.getByText('23 products', { exact: true })).toBeVisible();
});

test('filters by stock status', async ({ page }) => {
  const summary = await summaryOf();
  await openInventory(page);
  await page.getByRole('tab', { name: /Out of stock/ }).click();
  await expect(rows(page)).toHaveCount(summary.out_of_stock);
  for (const row of await rows(page).all()) await expect(row).toContainText('Out of stock');
});

test('sorts by price both ways', async ({ page }) => {
  await openInventory(page);
  const price = page.getByRole('columnheader', { name: 'Price' });
  await price.getByRole('button').click();
  await expect(price).toHaveAttribute('aria-sort', 'ascending');
  await price.getByRole('button').click();
  await expect(price).toHaveAttribute('aria-sort', 'descending');
  await expect(rows(page).first()).toContainText('Trail Lantern 22');
  await expect(rows(page).first()).toContainText('$220.00');
});

test('deletes a product from its row menu; the dialog holds the focus and Cancel gives it back', async ({ page }, testInfo) => {
  const doomed = { ...lantern(90), name: `Doomed Lantern ${RUN}` };
  await createLantern(doomed);
  await openInventory(page);
  await page.getByRole('searchbox', { name: 'Search inventory' }).fill(doomed.name);
  await expect(rows(page)).toHaveCount(1);

  const menuButton = page.getByRole('button', { name: `More actions for ${doomed.name}` });
  await openRowMenu(page, `More actions for ${doomed.name}`);
  const menu = page.getByRole('menu', { name: `Actions for ${doomed.name}` });
  await expect(menu.getByRole('menuitem', { name: /Move to transit/ })).toHaveAttribute('aria-disabled', 'true');
  await page.screenshot({ path: testInfo.outputPath('inventory-menu-light-en.png') });
  await menu.getByRole('menuitem', { name: /Delete product/ }).click();
  const confirm = page.getByRole('alertdialog', { name: 'Delete product?' });
  await expect(confirm.getByRole('button', { name: 'Cancel' })).toBeFocused();
  await page.keyboard.press('Escape');
  await expect(confirm).toBeVisible();
  await expect(confirm.getByRole('button', { name: 'Cancel' })).toBeFocused();
  await confirm.getByRole('button', { name: 'Cancel' }).click();
  await expect(confirm).toBeHidden();
  await expect(menuButton).toBeFocused();

  await openRowMenu(page, `More actions for ${doomed.name}`);
  await menu.getByRole('menuitem', { name: /Delete product/ }).click();
  await expect(confirm).toContainText(`This deletes ${doomed.name} from every location`);
  await page.screenshot({ path: testInfo.outputPath('inventory-delete-light-en.png') });
  await confirm.getByRole('button', { name: 'Delete product' }).click();
  await expect(page.getByRole('status')).toHaveText(`${doomed.name} deleted.`);
  await expect(confirm).toBeHidden();
  await expect(page.getByText('No matching products')).toBeVisible();
  expect(await remaining(doomed.sku)).toBe(0);
});

test('opens a product’s details and closes them with Escape', async ({ page }) => {
  await openInventory(page);
  await rows(page).filter({ hasText: 'Trail Lantern 03' }).getByRole('button', { name: 'View' }).click();
  const drawer = page.getByRole('dialog', { name: 'Trail Lantern 03' });
  await expect(drawer).toBeVisible();
  await page.keyboard.press('Escape');
  await expect(drawer).toBeHidden();
});

test('opens the product drawer from Add product, and a Cancel without changes gives the focus back', async ({ page }) => {
  await openInventory(page);
  await page.getByRole('button', { name: 'Add product' }).click();
  const drawer = page.getByRole('dialog', { name: 'Add product' });
  await expect(drawer.getByRole('button', { name: 'Close', exact: true })).toBeFocused();
  await drawer.getByRole('button', { name: 'Cancel' }).click();
  await expect(drawer).toBeHidden();
  await expect(page.getByRole('button', { name: 'Add product' })).toBeFocused();
});

async function manageCategory(page: Page, texts: Record<'open' | 'dialog' | 'name' | 'create' | 'rename' | 'save' | 'delete' | 'confirm', string>, name: string, renamed: string) {
  await page.getByRole('button', { name: texts.open }).click();
  const dialog = page.getByRole('dialog', { name: texts.dialog });
  await dialog.getByRole('textbox', { name: texts.name }).fill(`  ${name}  `);
  await dialog.getByRole('button', { name: texts.create }).click();
  await expect(dialog.getByText(name, { exact: true })).toBeVisible();
  await expect(dialog.getByRole('button', { name: `${texts.rename} ${name}` })).toBeVisible();
  await dialog.getByRole('button', { name: `${texts.rename} ${name}` }).click();
  await dialog.getByRole('textbox', { name: `${texts.rename} ${name}` }).fill(renamed);
  await dialog.getByRole('button', { name: texts.save }).click();
  const deleteRenamed = dialog.getByRole('button', { name: `${texts.delete} ${renamed}` });
  await expect(deleteRenamed).toBeVisible();
  await expect(dialog.getByRole('button', { name: `${texts.rename} ${name}` })).toHaveCount(0);
  await deleteRenamed.click();
  await page.getByRole('alertdialog').getByRole('button', { name: texts.confirm }).click();
  await expect(deleteRenamed).toHaveCount(0);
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

test('reads right in Spanish: the list and its pager', async ({ page }, testInfo) => {
  await openInventory(page);
  await inSpanish(page);
  await expect(page.getByRole('tab', { name: /Todos los productos/ })).toBeVisible();
  await expect(page.getByText('23 productos', { exact: true })).toBeVisible();
  await expect(page.getByText('Mostrando 1–20 de 23')).toBeVisible();
  await expect(page.getByRole('columnheader', { name: 'Precio' })).toBeVisible();
  await expect(metric(page, 'Valor del inventario')).toContainText('A precio de venta');
  await page.screenshot({ path: testInfo.outputPath('inventory-light-es.png'), fullPage: true });
});

test('deletes a product in Spanish', async ({ page }, testInfo) => {
  const doomed = { ...lantern(91), name: `Farol Eliminado ${RUN}` };
  await createLantern(doomed);
  await openInventory(page);
  await inSpanish(page);
  await page.getByRole('searchbox', { name: 'Buscar en el inventario' }).fill(doomed.name);
  await expect(rows(page)).toHaveCount(1);
  await openRowMenu(page, `Más acciones para ${doomed.name}`);
  await page.getByRole('menuitem', { name: /Eliminar producto/ }).click();
  const confirm = page.getByRole('alertdialog', { name: '¿Eliminar producto?' });
  await expect(confirm).toContainText(`Esto elimina ${doomed.name} de todas las ubicaciones`);
  await page.screenshot({ path: testInfo.outputPath('inventory-delete-light-es.png') });
  await confirm.getByRole('button', { name: 'Eliminar producto' }).click();
  await expect(page.getByRole('status')).toHaveText(`${doomed.name} eliminado.`);
  await expect(page.getByText('Ningún producto coincide')).toBeVisible();
  expect(await remaining(doomed.sku)).toBe(0);
});

test('manages categories in Spanish', async ({ page }, testInfo) => {
  await openInventory(page);
  await inSpanish(page);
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
      confirm: 'Eliminar categoría',
    },
    `Acampada ${RUN}`,
    `Campamento ${RUN}`,
  );
  await page.screenshot({ path: testInfo.outputPath('inventory-categories-light-es.png') });
});
