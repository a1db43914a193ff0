import { expect, test, type Page } from '@playwright/test';
import { solidPng } from '../core/testing/solidPng';
import { addProductPicture } from './support/productPicture';
import { newWorkspaceOwner } from './support/newAccount';
import { openSuiteInventory, type Language } from './support/openSuiteInventory';
import { STAND_IN, withFault } from './support/standIn';

// Each flow signs in and runs a whole workflow with uploads: a two-core runner gets a minute for it.
test.describe.configure({ timeout: 60_000 });

const TEXTS = {
  en: {
    add: 'Add product',
    edit: 'Edit product',
    upload: 'Upload images',
    addMore: 'Add more images',
    preview: 'Preview product image',
    addImage: 'Add image',
    makeSecondPrimary: 'Make image 2 the primary',
    name: 'Product name',
    barcode: 'Barcode',
    find: 'Find product',
    found: 'Details found in the shared product catalog. Review them before saving.',
    newCategory: 'New category name',
    addCategory: 'Add',
    category: 'Category',
    quantity: 'Quantity on hand',
    price: 'Price (USD)',
    create: 'Create product',
    added: (name: string) => `${name} added to inventory.`,
    more: (name: string) => `More actions for ${name}`,
    editItem: /^Edit/,
    color: 'Color',
    close: 'Close',
    discard: 'Discard',
    enhance: 'Enhance with AI',
    enhanced: 'Enhanced preview',
    accept: 'Accept',
    count: '1/5 images',
    unavailable: 'Enhancement is temporarily unavailable. Please try again.',
  },
  es: {
    add: 'Agregar producto',
    edit: 'Editar producto',
    upload: 'Subir imágenes',
    addMore: 'Añadir más imágenes',
    preview: 'Vista previa de la imagen del producto',
    addImage: 'Añadir imagen',
    makeSecondPrimary: 'Hacer principal la imagen 2',
    name: 'Nombre del producto',
    barcode: 'Código de barras',
    find: 'Buscar producto',
    found: 'Datos encontrados en el catálogo compartido de productos. Revísalos antes de guardar.',
    newCategory: 'Nombre de la nueva categoría',
    addCategory: 'Añadir',
    category: 'Categoría',
    quantity: 'Cantidad disponible',
    price: 'Precio (USD)',
    create: 'Crear producto',
    added: (name: string) => `${name} añadido al inventario.`,
    more: (name: string) => `Más acciones para ${name}`,
    editItem: /^Editar/,
    color: 'Color',
    close: 'Cerrar',
    discard: 'Descartar',
    enhance: 'Mejorar con IA',
    enhanced: 'Vista previa mejorada',
    accept: 'Aceptar',
    count: '1/5 imágenes',
    unavailable: 'La mejora no está disponible por ahora. Inténtalo de nuevo.',
  },
} satisfies Record<Language, unknown>;

const SMALL = solidPng(8, 8, [200, 60, 60]);
const LARGE = solidPng(24, 24, [40, 90, 200]);

/** Chooses files through the picker a button opens. */
async function choose(page: Page, button: string, files: Array<{ name: string; buffer: Buffer }>) {
  const chooser = page.waitForEvent('filechooser');
  await page.getByRole('button', { name: button }).click();
  await (await chooser).setFiles(files.map((file) => ({ ...file, mimeType: 'image/png' })));
}

interface StoredProduct {
  id: string;
  sku: string;
  name: string;
  brand: string | null;
  model_number: string | null;
  category_name: string | null;
  quantity: number;
  /** The primary image; the others follow in `image_urls`. */
  image_url: string;
  image_urls: string[];
}

for (const [language, theme] of [
  ['en', 'light'],
  ['es', 'dark'],
] as const) {
  test(`adds a product with two pictures, a catalogue fill, a new category and its serials, then edits it (${language}, ${theme})`, async ({ page }, testInfo) => {
    const texts = TEXTS[language];
    const { username, api } = await newWorkspaceOwner('drawer');
    await page.addInitScript((chosen) => localStorage.setItem('qmh_theme', chosen), theme);
    await page.setViewportSize({ width: 1280, height: 800 });
    await openSuiteInventory(page, username, language);

    await page.getByRole('button', { name: texts.add, exact: true }).click();
    const drawer = page.getByRole('dialog', { name: texts.add });
    await choose(page, texts.upload, [
      { name: 'first.png', buffer: SMALL },
      { name: 'second.png', buffer: LARGE },
    ]);
    const preview = page.getByRole('dialog', { name: texts.preview });
    await preview.getByRole('button', { name: texts.addImage }).click();
    await preview.getByRole('button', { name: texts.addImage }).click();
    await expect(preview).toBeHidden();
    await drawer.getByRole('button', { name: texts.makeSecondPrimary }).click();

    const name = `Trail Lantern ${Date.now().toString(36)}`;
    await drawer.getByRole('textbox', { name: texts.name }).fill(name);
    await drawer.getByRole('textbox', { name: texts.barcode }).fill('098765432105');
    await drawer.getByRole('button', { name: texts.find }).click();
    await expect(drawer.getByText(texts.found)).toBeVisible();
    await expect(drawer.getByRole('textbox', { name: texts.name })).toHaveValue(name);
    await page.screenshot({ path: testInfo.outputPath(`product-drawer-${language}-${theme}.png`) });

    await drawer.getByRole('textbox', { name: texts.newCategory }).fill('Camping');
    await drawer.getByRole('button', { name: texts.addCategory, exact: true }).click();
    await expect(drawer.getByRole('combobox', { name: texts.category })).toHaveValue('Camping');
    await drawer.getByRole('spinbutton', { name: texts.quantity }).fill('5');
    await drawer.getByRole('spinbutton', { name: texts.price }).fill('24.5');
    await drawer.getByRole('button', { name: texts.create }).click();
    await expect(page.getByRole('status').filter({ hasText: texts.added(name) })).toBeVisible();
    await expect(drawer).toBeHidden();

    const found = (await api('GET', `/api/v1/products?limit=5&offset=0&q=${encodeURIComponent(name)}`)) as { items: StoredProduct[] };
    expect(found.items).toHaveLength(1);
    const saved = (await api('GET', `/api/v1/products/${found.items[0].id}`)) as StoredProduct;
    expect(saved).toMatchObject({ name, brand: 'Harborline', model_number: 'HL-D12', category_name: 'Camping', quantity: 5 });
    expect(saved.sku).toMatch(/^QMH-\d{4,}$/);
    expect(saved.image_urls).toHaveLength(1);
    const primary = await fetch(saved.image_url.replace(/^https:\/\/api\.qmh\.localhost:8781/, STAND_IN));
    expect(Buffer.from(await primary.arrayBuffer()).equals(LARGE)).toBe(true);
    expect((await api('GET', `/api/v1/products/${saved.id}/serials`)) as unknown[]).toHaveLength(5);

    await page.getByRole('button', { name: texts.more(name) }).click();
    await page.getByRole('menuitem', { name: texts.editItem }).click();
    const editor = page.getByRole('dialog', { name: texts.edit });
    await expect(editor.getByRole('textbox', { name: texts.name })).toHaveValue(name);
    await editor.getByRole('textbox', { name: texts.color }).fill('Forest green');
    await page.keyboard.press('Escape');
    await page.getByRole('alertdialog').getByRole('button', { name: texts.discard }).click();
    await expect(editor).toBeHidden();
    expect(((await api('GET', `/api/v1/products/${saved.id}`)) as { color: string | null }).color).toBe('');
  });
}

test('a code an outside catalogue knows fills the drawer and names that catalogue', async ({ page }) => {
  const texts = TEXTS.en;
  const { username } = await newWorkspaceOwner('provider');
  await page.setViewportSize({ width: 1280, height: 800 });
  await openSuiteInventory(page, username, 'en');
  await page.getByRole('button', { name: texts.add, exact: true }).click();
  const drawer = page.getByRole('dialog', { name: texts.add });
  await drawer.getByRole('textbox', { name: texts.barcode }).fill('885911425315');
  await drawer.getByRole('button', { name: texts.find }).click();
  await expect(drawer.getByText('Details found in Icecat. Review them before saving.')).toBeVisible();
  await expect(drawer.getByRole('textbox', { name: texts.name })).toHaveValue('Keystone 24" Office Monitor');
});

test('an edit saved after someone else changed the product is refused; the other change stays and the edit is kept', async ({ page }) => {
  const texts = TEXTS.en;
  const { username, api } = await newWorkspaceOwner('conflict');
  const name = `Camp Stove ${Date.now().toString(36)}`;
  const created = (await api('POST', '/api/v1/products', { sku: 'CNF-1', sales_description: name, quantity: 3 })) as { id: string; row_version: number };
  await page.setViewportSize({ width: 1280, height: 800 });
  await openSuiteInventory(page, username, 'en');

  await page.getByRole('button', { name: texts.more(name) }).click();
  await page.getByRole('menuitem', { name: texts.editItem }).click();
  const editor = page.getByRole('dialog', { name: texts.edit });
  await expect(editor.getByRole('textbox', { name: texts.name })).toHaveValue(name);
  await api('PUT', `/api/v1/products/${created.id}`, { reorder_point: 10, row_version: created.row_version });

  await editor.getByRole('textbox', { name: texts.color }).fill('Forest green');
  await editor.getByRole('button', { name: 'Save changes' }).click();
  await expect(editor.getByRole('alert')).toHaveText('This record changed since you opened it. Reload it and try again.');
  await expect(editor.getByRole('textbox', { name: texts.color })).toHaveValue('Forest green');
  const stored = (await api('GET', `/api/v1/products/${created.id}`)) as { reorder_point: number; color: string | null };
  expect(stored).toMatchObject({ reorder_point: 10 });
  expect(stored.color ?? '').toBe('');
});

test('leaving the page during a slow save asks first; staying, the save finishes and says so', async ({ page }) => {
  const texts = TEXTS.en;
  const { username, api, workspaceId } = await newWorkspaceOwner('leave');
  const name = `Lamp ${Date.now().toString(36)}`;
  const created = (await api('POST', '/api/v1/products', { sku: 'LVE-1', sales_description: name, quantity: 2 })) as { id: string };
  await page.setViewportSize({ width: 1280, height: 800 });
  await openSuiteInventory(page, username, 'en');
  await page.getByRole('button', { name: texts.more(name) }).click();
  await page.getByRole('menuitem', { name: texts.editItem }).click();
  const editor = page.getByRole('dialog', { name: texts.edit });
  await editor.getByRole('textbox', { name: texts.color }).fill('Amber');

  await withFault({ path: `/api/v1/products/${created.id}`, workspace: workspaceId, method: 'PUT', delay_ms: 2000, times: 1 }, async () => {
    await editor.getByRole('button', { name: 'Save changes' }).click();
    await expect(editor.getByRole('button', { name: 'Saving…' })).toBeVisible();
    // Dismissing the page's leave prompt is staying.
    let asked = '';
    page.on('dialog', (dialog) => {
      asked = dialog.type();
      void dialog.dismiss();
    });
    await page.evaluate(() => window.location.reload());
    await expect.poll(() => asked).toBe('beforeunload');
    await expect(page.getByRole('status').filter({ hasText: `${name} updated.` })).toBeVisible();
  });
  expect(((await api('GET', `/api/v1/products/${created.id}`)) as { color: string }).color).toBe('Amber');
});

test('a signed-in tab shows a product page with its one picture, as a signed-out one does', async ({ page }) => {
  const { username, api } = await newWorkspaceOwner('public');
  const name = `Brass Bell ${Date.now().toString(36)}`;
  const created = (await api('POST', '/api/v1/products', { sku: 'PUB-1', sales_description: name, quantity: 1 })) as { id: string };
  await addProductPicture(api, created.id);
  await openSuiteInventory(page, username, 'en');
  await page.goto(`/p/${created.id}`);
  const picture = page.getByRole('img', { name: `Product photo of ${name}` });
  await expect(picture).toHaveAttribute('src', /\/media\//);
  await expect.poll(() => picture.evaluate((image: HTMLImageElement) => image.naturalWidth)).toBe(2);
});

test('enhances a chosen photo and accepts it; a refused enhancement says so', async ({ page }, testInfo) => {
  const texts = TEXTS.en;
  const { username, workspaceId } = await newWorkspaceOwner('enhance');
  await page.setViewportSize({ width: 1280, height: 800 });
  await openSuiteInventory(page, username, 'en');
  await page.getByRole('button', { name: texts.add, exact: true }).click();
  const drawer = page.getByRole('dialog', { name: texts.add });

  await choose(page, texts.upload, [{ name: 'photo.png', buffer: SMALL }]);
  const preview = page.getByRole('dialog', { name: texts.preview });
  await preview.getByRole('button', { name: texts.enhance }).click();
  const enhanced = preview.getByRole('group', { name: texts.enhanced });
  await expect(enhanced.getByRole('img', { name: texts.enhanced })).toBeVisible();
  await page.screenshot({ path: testInfo.outputPath('enhanced-preview.png') });
  await enhanced.getByRole('button', { name: texts.accept }).click();
  await expect(preview).toBeHidden();
  await expect(drawer.getByText(texts.count, { exact: true })).toBeVisible();

  await withFault({ path: '/api/ai/enhance-image', workspace: workspaceId, method: 'POST', status: 502, times: 1 }, async () => {
    await choose(page, texts.addMore, [{ name: 'again.png', buffer: LARGE }]);
    await preview.getByRole('button', { name: texts.enhance }).click();
    await expect(preview.getByRole('alert')).toHaveText(texts.unavailable);
  });
  await expect(preview.getByRole('button', { name: texts.enhance })).toBeEnabled();
});
