import { expect, test, type Page } from '@playwright/test';
import { PNG_BYTES } from './support/productPicture';
import { newWorkspaceOwner } from './support/newAccount';
import { signIn } from './support/standIn';

// The older page's add and edit form in a workspace of its own, against the test build whose
// search-API settings point at the stand-in's fixtures.
type Owner = Awaited<ReturnType<typeof newWorkspaceOwner>>;
type Product = { product_id: string; name: string; supplier?: string; color?: string; image_urls?: string[]; store_serial_numbers: string[] };

const WASHER = { name: 'Front Load Washer', price: 899, quantity: 1, category: 'Laundry', serial_number: 'WM-100', supplier: 'Laundry Co' };
const picked = (name: string) => ({ name, mimeType: 'image/png', buffer: PNG_BYTES });

let owner: Owner;
test.describe.configure({ mode: 'serial', timeout: 90_000 });

test.beforeAll(async () => {
  owner = await newWorkspaceOwner('editor');
  await owner.classicApi('POST', '/api/v1/categories', { name: 'Laundry' });
  await owner.classicApi('POST', '/api/v1/products', WASHER);
});

async function openAddForm(page: Page, language = 'en') {
  await signIn(page, owner.username);
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.evaluate((chosen) => localStorage.setItem('qmh_lang', chosen), language);
  await page.goto('/inventory');
  await expect(page.getByRole('article', { name: WASHER.name })).toBeVisible();
  await page.getByRole('button', { name: 'Add New Product' }).click();
  await expect(page.getByRole('heading', { name: 'Add New Product' })).toBeVisible();
}

const productNamed = async (name: string) =>
  ((await owner.classicApi('GET', '/api/v1/products?limit=50')) as { products: Product[] }).products.find((product) => product.name === name);

test('a product autofilled from the search catalogue lands on the list with its serials and the failed picture counted', async ({ page }, testInfo) => {
  await openAddForm(page);
  await page.getByLabel('Brand').fill('Northfield');
  await page.getByLabel('Model Serial Number').fill('NF-100');
  await page.getByRole('button', { name: 'Autofill Details' }).click();
  await expect(page.getByText('Details filled from Home Depot (SerpAPI). You can edit anything before saving.')).toBeVisible();
  await expect(page.getByRole('textbox', { name: 'Name', exact: true })).toHaveValue('Northfield NF-100 Drill');
  await expect(page.getByRole('combobox', { name: 'Category' })).toHaveValue('Power Drills');
  await expect(page.getByText('These 2 images from the product catalog will be attached to the product when you save.')).toBeVisible();
  await page.locator('#pending-image-input').setInputFiles([picked('front.png'), picked('back.png')]);
  await expect(page.getByRole('img', { name: 'Northfield NF-100 Drill' })).toHaveCount(2);
  await page.getByLabel('Sales Price').fill('129.5');
  await page.getByLabel('Quantity on Hand').fill('2');
  await page.screenshot({ path: testInfo.outputPath('editor-create-en.png'), fullPage: true });
  await page.getByRole('button', { name: 'Add Product' }).click();

  await expect(page.getByRole('alert')).toHaveText('Product created, but 1 of 4 image(s) failed to attach.');
  const card = page.getByRole('article', { name: 'Northfield NF-100 Drill' });
  await expect(card).toContainText('Store Serials: 2');
  const created = await productNamed('Northfield NF-100 Drill');
  expect(created?.image_urls).toHaveLength(3);
  expect(created?.store_serial_numbers).toHaveLength(2);
});

test('a generated model serial, and a fill from the shown page that keeps quantity and colour', async ({ page }) => {
  await openAddForm(page);
  await page.getByRole('button', { name: 'Generate Model Serial' }).click();
  await expect(page.getByLabel('Model Serial Number')).toHaveValue(/^QMH-[A-HJ-NP-Z2-9]{4}-[A-HJ-NP-Z2-9]{4}$/);
  await expect(page.getByRole('button', { name: 'Generate Model Serial' })).toBeHidden();

  await page.getByLabel('Quantity on Hand').fill('4');
  await page.getByRole('combobox', { name: 'Color' }).fill('Red');
  await page.getByRole('option', { name: 'Red', exact: true }).click();
  await page.getByLabel('Model Serial Number').fill('  wm-100 ');
  await page.getByLabel('Model Serial Number').blur();
  await expect(page.getByText('Details filled from Front Load Washer using model serial wm-100. You can edit anything before saving.')).toBeVisible();
  await expect(page.getByRole('textbox', { name: 'Name', exact: true })).toHaveValue(WASHER.name);
  await expect(page.getByLabel('Supplier / Vendor')).toHaveValue(WASHER.supplier);
  await expect(page.getByLabel('Quantity on Hand')).toHaveValue('4');
  await expect(page.getByRole('combobox', { name: 'Color' })).toHaveValue('Red');
  await page.getByRole('button', { name: 'Cancel' }).click();
  await expect(page.getByRole('heading', { name: 'Inventory Management' })).toBeVisible();
});

test('an edit that clears colour and supplier clears both at the service', async ({ page }, testInfo) => {
  const washer = (await productNamed(WASHER.name))!;
  await owner.classicApi('PUT', `/api/v1/products/${washer.product_id}`, { ...WASHER, color: 'white' });
  await signIn(page, owner.username);
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.goto('/inventory');
  await page.getByRole('article', { name: WASHER.name }).getByRole('button', { name: 'Edit' }).click();
  await expect(page.getByRole('heading', { name: 'Edit Product' })).toBeVisible();
  await expect(page.getByRole('combobox', { name: 'Color' })).toHaveValue('White');
  await expect(page.getByText('Generated Store Serials')).toBeVisible();
  await page.screenshot({ path: testInfo.outputPath('editor-edit-en.png'), fullPage: true });
  await page.getByRole('combobox', { name: 'Color' }).fill('');
  await page.getByLabel('Supplier / Vendor').fill('');
  await page.getByRole('button', { name: 'Save Changes' }).click();
  await expect(page.getByRole('heading', { name: 'Inventory Management' })).toBeVisible();
  const saved = (await owner.classicApi('GET', `/api/v1/products/${washer.product_id}`)) as Product;
  expect(saved.supplier ?? '').toBe('');
  expect(saved.color ?? '').toBe('');
});

for (const theme of ['light', 'dark']) {
  test(`with Spanish chosen the colour list and the picture texts read in Spanish (${theme})`, async ({ page }, testInfo) => {
    await page.addInitScript((chosen) => localStorage.setItem('qmh_theme', chosen), theme);
    await openAddForm(page, 'es');
    await expect(page.getByText('Color', { exact: true })).toBeVisible();
    const color = page.getByRole('combobox', { name: 'Color' });
    await expect(color).toHaveAttribute('placeholder', 'Busca o escribe un color');
    await color.fill('negr');
    await expect(page.getByRole('option', { name: 'Negro' })).toBeVisible();
    await expect(page.getByText('Elige un color de la lista para que se traduzca en el sitio web, o escribe el tuyo.')).toBeVisible();
    await expect(page.getByRole('heading', { name: 'Subir imagen' })).toBeVisible();
    await page.screenshot({ path: testInfo.outputPath(`editor-create-es-${theme}.png`), fullPage: true });
    await color.fill('Zz');
    await expect(page.getByText('No hay colores que coincidan — el texto se guardará como color personalizado')).toBeVisible();
  });
}
