import { expect, test, type Page } from '@playwright/test';
import { fakeHostInitScript, type FakeHostScript } from '../core/host/testing/fakeHostInitScript';
import { addProductPicture, PNG_BYTES } from './support/productPicture';
import { newWorkspaceOwner } from './support/newAccount';
import { signIn } from './support/standIn';

// One workspace of its own in the older shape, shared by the flows of the older inventory page.
type Call = { name: string; args: Record<string, unknown> };
type Owner = Awaited<ReturnType<typeof newWorkspaceOwner>>;

const HOSES = Array.from({ length: 51 }, (_, index) => ({
  name: `Garden Hose ${String(index + 1).padStart(2, '0')}`,
  price: 19.5,
  quantity: index % 4,
  reorder_point: 1,
  category: 'Garden',
}));
const LANTERN = { name: 'Solar Lantern', price: 34, quantity: 3, reorder_point: 5, category: 'Lighting', serial_number: 'SL-9' };
const PORCH = { name: 'Porch Light', price: 59.99, quantity: 5, reorder_point: 1, category: 'Lighting' };
const TEMP_DIR = '/tmp/qmh-fake-temp';

let owner: Owner;
const ids: Record<string, string> = {};

test.describe.configure({ mode: 'serial' });

test.beforeAll(async () => {
  test.setTimeout(120_000);
  owner = await newWorkspaceOwner('classic');
  for (const start of [0, 20, 40]) {
    await Promise.all(HOSES.slice(start, start + 20).map((hose) => owner.classicApi('POST', '/api/v1/products', hose)));
  }
  for (const product of [LANTERN, PORCH]) {
    ids[product.name] = ((await owner.classicApi('POST', '/api/v1/products', product)) as { product_id: string }).product_id;
  }
});

async function openInventory(page: Page, host?: FakeHostScript) {
  if (host) await page.addInitScript(fakeHostInitScript, host);
  await signIn(page, owner.username);
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.goto('/inventory');
  await expect(page.getByRole('heading', { name: 'Inventory Management' })).toBeVisible();
  await expect(page.getByRole('article').first()).toBeVisible();
}

async function searchFor(page: Page, text: string) {
  await page.getByLabel('Search').fill(text);
  await expect(page.getByRole('article')).toHaveCount(1);
}

const hostCalls = (page: Page) => page.evaluate(() => (window as unknown as { __QMH_FAKE_HOST_CALLS__: Call[] }).__QMH_FAKE_HOST_CALLS__);

test('pages, searches from the third character and sums the stock', async ({ page }, testInfo) => {
  await openInventory(page);
  const cards = page.getByRole('article');
  await expect(cards).toHaveCount(50);
  await expect(page.getByText('Page 1', { exact: true }).first()).toBeVisible();
  const units = HOSES.reduce((sum, hose) => sum + hose.quantity, 0) + LANTERN.quantity + PORCH.quantity;
  await expect(page.getByRole('region', { name: 'Total Items' })).toContainText(`${units}53 products`);
  await expect(page.getByRole('region', { name: 'Out of Stock' })).toContainText('13');
  await page.screenshot({ path: testInfo.outputPath('classic-inventory.png') });

  await page.getByRole('button', { name: 'Next' }).first().click();
  await expect(page.getByText('Page 2', { exact: true }).first()).toBeVisible();
  await expect(cards).toHaveCount(3);
  await expect(page.getByRole('article', { name: 'Solar Lantern' })).toContainText('Store Serials: 3');
  await expect(page.getByRole('button', { name: 'Next' }).first()).toBeDisabled();
  await page.getByRole('button', { name: 'Prev' }).first().click();
  await expect(cards).toHaveCount(50);

  await page.getByLabel('Search').fill('So');
  await expect(page.getByText('Page 1 (type 3+ characters to search)').first()).toBeVisible();
  await expect(cards).toHaveCount(50);
  await page.getByLabel('Search').fill('Sol');
  await expect(cards).toHaveCount(1);
  await expect(cards.first()).toContainText('Low Stock');
  await expect(cards.first()).toContainText('Model S/N: SL-9');
});

test('deletes a product after asking', async ({ page }) => {
  const doomed = (await owner.classicApi('POST', '/api/v1/products', { name: 'Doomed Widget', price: 1, quantity: 0 })) as { product_id: string };
  await openInventory(page);
  await searchFor(page, 'Doomed');
  await page.getByRole('article', { name: 'Doomed Widget' }).getByRole('button', { name: 'Delete' }).click();
  const dialog = page.getByRole('dialog', { name: 'Delete Product' });
  await expect(dialog).toContainText('Are you sure you want to delete "Doomed Widget"? This cannot be undone.');
  await dialog.getByRole('button', { name: 'Delete' }).click();
  await expect(page.getByText('No products found')).toBeVisible();
  await expect(owner.classicApi('GET', `/api/v1/products/${doomed.product_id}`)).rejects.toThrow(/404/);
});

test('adds, renames and deletes categories, one with a picture', async ({ page }) => {
  await openInventory(page);
  await page.getByRole('button', { name: 'Manage Categories' }).click();
  const dialog = page.getByRole('dialog', { name: 'Manage Categories' });
  await dialog.getByLabel('Add category').fill('Seasonal');
  await dialog.getByLabel('Add category').press('Enter');
  const row = dialog.getByRole('listitem').filter({ hasText: 'Seasonal' });
  await expect(row).toBeVisible();

  await row.getByRole('button', { name: 'Rename' }).click();
  // In rename the name stands in the field, so the row is found by it there.
  await dialog.getByLabel('New name for Seasonal').fill('Holiday');
  await dialog.getByRole('button', { name: 'Save' }).click();
  const renamed = dialog.getByRole('listitem').filter({ hasText: 'Holiday' });
  await expect(renamed.getByRole('button', { name: 'Rename' })).toBeVisible();

  await renamed.locator('input[type=file]').setInputFiles({ name: 'holiday.png', mimeType: 'image/png', buffer: PNG_BYTES });
  await expect(renamed.getByRole('button', { name: 'Remove image' })).toBeVisible();
  await expect(renamed.getByRole('img', { name: 'Holiday' })).toHaveAttribute('src', /\/media\/workspaces\//);

  await dialog.getByRole('listitem').filter({ hasText: 'Garden' }).getByRole('button', { name: 'Delete' }).click();
  await dialog.getByRole('button', { name: 'Confirm' }).click();
  const fallback = dialog.getByRole('listitem').filter({ hasText: 'Miscellaneous' });
  await expect(fallback).toContainText('Fallback');
  await expect(fallback.getByRole('button', { name: 'Delete' })).toHaveCount(0);
  await expect(dialog.getByRole('listitem').filter({ hasText: 'Garden' })).toHaveCount(0);

  await renamed.getByRole('button', { name: 'Delete' }).click();
  await renamed.getByRole('button', { name: 'Confirm' }).click();
  await expect(dialog.getByRole('listitem').filter({ hasText: 'Holiday' })).toHaveCount(0);
  const hose = (await owner.classicApi('GET', `/api/v1/products?limit=1`)) as { products: Array<{ category: string }> };
  expect(hose.products[0].category).toBe('Miscellaneous');
});

const labelHost = (printed: number, errors: string[] = []): FakeHostScript => ({
  results: {
    'plugin:path|resolve_directory': TEMP_DIR,
    'plugin:fs|write_file': null,
    print_labels: { printed, total: 3, errors },
  },
  joinPaths: true,
  passHttp: true,
});

test('prints the serial labels as PNG files on the label printer', async ({ page }) => {
  test.setTimeout(60_000);
  await openInventory(page, labelHost(3));
  await searchFor(page, 'Solar');
  await page.getByRole('button', { name: 'Print Serials' }).click();
  const preview = page.getByRole('dialog', { name: 'Serial Label Preview' });
  await expect(preview.getByRole('list', { name: 'Labels' }).getByRole('listitem')).toHaveCount(3);
  await preview.getByRole('button', { name: 'Print Labels' }).click();
  await expect(preview.getByRole('status')).toHaveText('✓ 3 labels sent to printer');
  await expect(preview).toBeHidden();

  const calls = await hostCalls(page);
  const written = calls.filter((call) => call.name === 'plugin:fs|write_file').map((call) => call.args.path as string);
  expect(written).toHaveLength(3);
  written.forEach((path, index) => expect(path).toMatch(new RegExp(`^${TEMP_DIR}/label_\\d{13}_${index}\\.png$`)));
  expect(calls.find((call) => call.name === 'print_labels')?.args).toEqual({ paths: written });
});

test('shows what the label printer left out', async ({ page }) => {
  await openInventory(page, labelHost(1, ['Label 2: paper jam', 'Label 3: paper jam']));
  await searchFor(page, 'Solar');
  await page.getByRole('button', { name: 'Print Serials' }).click();
  await page.getByRole('button', { name: 'Print Labels' }).click();
  await expect(page.getByRole('alert')).toHaveText('Printed 1/3 labels. Label 2: paper jam; Label 3: paper jam');
  await expect(page.getByRole('dialog', { name: 'Serial Label Preview' })).toBeVisible();
});

test('prints the serial sheet on paper', async ({ page }) => {
  await page.addInitScript(() => {
    window.print = () => document.documentElement.setAttribute('data-printed', 'yes');
  });
  await openInventory(page);
  await searchFor(page, 'Solar');
  await page.getByRole('button', { name: 'Print Serials' }).click();
  await page.getByLabel('Format:').selectOption('browser');
  await page.getByRole('button', { name: 'Print Labels' }).click();
  await expect(page.locator('html')).toHaveAttribute('data-printed', 'yes');

  await page.emulateMedia({ media: 'print' });
  const sheet = page.locator('#serial-print-sheet');
  await expect(sheet.getByRole('heading', { name: 'Solar Lantern Store Serials' })).toBeVisible();
  await expect(sheet.getByText('SL-9-0003')).toBeVisible();
  await expect(sheet.locator('.label-qr').first()).toBeHidden();
  await page.emulateMedia({ media: 'screen' });
  await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
  await expect(page.getByRole('dialog', { name: 'Serial Label Preview' })).toBeHidden();
});

test('moves units to transit and prints its receipt, opened in the viewer when printing fails', async ({ page }) => {
  await openInventory(page, {
    results: { 'plugin:path|resolve_directory': TEMP_DIR, 'plugin:fs|write_file': null, 'plugin:opener|open_path': null },
    errors: { print_pdf: 'Failed to run osascript: not found' },
    joinPaths: true,
    passHttp: true,
  });
  await searchFor(page, 'Porch');
  await page.getByRole('button', { name: 'Transit' }).click();
  const move = page.getByRole('dialog', { name: 'Move to Transit' });
  await expect(move.getByLabel('Target Location')).toHaveValue(/.+/);
  await move.getByLabel('Quantity').fill('6');
  await move.getByRole('button', { name: 'Move to Transit' }).click();
  await expect(move).toContainText('Only 5 units available to move.');

  await move.getByLabel('Quantity').fill('2');
  await move.getByRole('button', { name: 'Move to Transit' }).click();
  const moved = page.getByRole('dialog', { name: 'Units Moved to Transit' });
  await expect(moved).toContainText('Moved 2 units of "Porch Light" to Repair.');
  await expect(page.getByRole('article', { name: 'Porch Light' })).toContainText('Available: 3');
  await expect(page.getByRole('article', { name: 'Porch Light' })).toContainText('In Transit: 2');

  await moved.getByRole('button', { name: 'Print Transit Receipt' }).click();
  await expect.poll(async () => (await hostCalls(page)).some((call) => call.name === 'plugin:opener|open_path'), { timeout: 30_000 }).toBe(true);
  const calls = await hostCalls(page);
  const written = calls.find((call) => call.name === 'plugin:fs|write_file')!;
  expect(written.args.path).toMatch(new RegExp(`^${TEMP_DIR}/transit-receipt-TR-\\d{8}-[A-Z0-9]{6}-\\d{13}\\.pdf$`));
  expect(atob(written.args.data as string).slice(0, 5)).toBe('%PDF-');
  expect(calls.find((call) => call.name === 'print_pdf')!.args).toEqual({ path: written.args.path });
  expect(calls.find((call) => call.name === 'plugin:opener|open_path')!.args).toEqual({ path: written.args.path });
  await expect(moved.getByRole('alert')).toHaveCount(0);
  await moved.getByRole('button', { name: 'Done' }).click();
  await expect(moved).toBeHidden();
  const product = (await owner.classicApi('GET', `/api/v1/products/${ids[PORCH.name]}`)) as { quantity: number; in_transit_quantity: number };
  expect(product).toMatchObject({ quantity: 3, in_transit_quantity: 2 });
});

test.describe('the public product page, signed out', () => {
  let knocker: string;
  test.beforeAll(async () => {
    knocker = (
      (await owner.classicApi('POST', '/api/v1/products', {
        name: 'Brass Door Knocker',
        price: 45,
        quantity: 1,
        description: 'Cast brass with a lion face.',
        color: 'brass',
        customer_attributes: { material: 'Solid brass', finish: '   ' },
      })) as { product_id: string }
    ).product_id;
    await addProductPicture(owner.api, knocker);
    await addProductPicture(owner.api, knocker);
  });

  for (const { language, alt, thumbnail, gallery, notFound } of [
    { language: 'en', alt: 'Product photo of Brass Door Knocker', thumbnail: 'Additional image 1 of Brass Door Knocker', gallery: 'Product gallery', notFound: 'Product not found' },
    { language: 'es', alt: 'Foto del producto Brass Door Knocker', thumbnail: 'Imagen adicional 1 de Brass Door Knocker', gallery: 'Galería del producto', notFound: 'Producto no encontrado' },
  ]) {
    test(`shows pictures, colour and attributes (${language})`, async ({ page }, testInfo) => {
      await page.addInitScript((lang) => localStorage.setItem('qmh_lang', lang), language);
      await page.goto(`/p/${knocker}`);
      await expect(page.getByRole('heading', { level: 1, name: 'Brass Door Knocker' })).toBeVisible();
      await expect(page.getByText('Cast brass with a lion face.')).toBeVisible();
      await expect(page.getByText('Color: brass')).toBeVisible();
      await expect(page.getByRole('term')).toHaveText(['material:']);
      await expect(page.getByRole('definition')).toHaveText(['Solid brass']);
      const main = page.getByRole('img', { name: alt });
      await expect(main).toHaveAttribute('src', /\/media\//);
      await expect.poll(() => main.evaluate((image: HTMLImageElement) => image.naturalWidth)).toBe(2);
      await expect(page.getByRole('list', { name: gallery }).getByRole('img', { name: thumbnail })).toBeVisible();
      await page.screenshot({ path: testInfo.outputPath(`product-page-${language}.png`) });

      await page.goto('/p/5eed0000-0000-4000-8000-00000000ffff');
      await expect(page.getByText(notFound)).toBeVisible();
    });
  }
});
