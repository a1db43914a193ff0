import { expect, test, type Page } from '@playwright/test';
import { newWorkspaceOwner } from './support/newAccount';
import { openSuiteInventory, type Language } from './support/openSuiteInventory';
import { stubCamera } from './support/stubCamera';

// Each flow signs in and runs a whole workflow with uploads: a two-core runner gets a minute for it.
test.describe.configure({ timeout: 60_000 });

const TEXTS = {
  en: {
    scan: 'Scan product',
    manual: 'Manual entry',
    field: 'Enter barcode or SKU',
    search: 'Search',
    show: 'Show in inventory',
    inventorySearch: 'Search inventory',
    notInInventory: /is not in your inventory yet/,
    sku: 'SKU',
    price: 'Price',
    units: 'Units received',
    receiveInto: 'Receive into inventory',
    received: (name: string) => `${name} received: 2 units.`,
    receiveUnits: 'Receive units',
    note: 'Note (optional)',
    done: (name: string) => `3 units of ${name} received.`,
  },
  es: {
    scan: 'Escanear producto',
    manual: 'Entrada manual',
    field: 'Introduce el código de barras o el SKU',
    search: 'Buscar',
    show: 'Mostrar en el inventario',
    inventorySearch: 'Buscar en el inventario',
    notInInventory: /aún no está en tu inventario/,
    sku: 'SKU',
    price: 'Precio',
    units: 'Unidades recibidas',
    receiveInto: 'Recibir en el inventario',
    received: (name: string) => `${name} recibido: 2 unidades.`,
    receiveUnits: 'Recibir unidades',
    note: 'Nota (opcional)',
    done: (name: string) => `Se recibieron 3 unidades de ${name}.`,
  },
} satisfies Record<Language, unknown>;

const LANTERN = { sku: 'SCN-1', sales_description: 'Scanner Lantern', upc: '4006381333931', quantity: 4, reorder_point: 1, price: 18, taxable: true };

async function scanByHand(page: Page, texts: (typeof TEXTS)[Language], code: string) {
  await page.getByRole('button', { name: texts.scan }).click();
  const scanner = page.getByRole('dialog', { name: texts.scan });
  await scanner.getByRole('tab', { name: texts.manual }).click();
  await scanner.getByRole('textbox', { name: texts.field }).fill(code);
  await scanner.getByRole('textbox', { name: texts.field }).press('Enter');
  return scanner;
}

interface Stored {
  sku: string;
  name: string;
  quantity: number;
}
const bySku = async (api: (method: string, path: string) => Promise<unknown>, sku: string) =>
  ((await api('GET', `/api/v1/products?limit=5&offset=0&sku=${sku}`)) as { items: Stored[] }).items[0];

for (const [language, theme] of [
  ['en', 'light'],
  ['es', 'dark'],
] as const) {
  test(`finds a scanned code, receives an unknown one as new stock and units of a known one (${language}, ${theme})`, async ({ page }, testInfo) => {
    const texts = TEXTS[language];
    const { username, api } = await newWorkspaceOwner('scan');
    await api('POST', '/api/v1/products', LANTERN);
    await page.addInitScript((chosen) => localStorage.setItem('qmh_theme', chosen), theme);
    await page.setViewportSize({ width: 1280, height: 800 });
    await openSuiteInventory(page, username, language);

    let scanner = await scanByHand(page, texts, LANTERN.upc);
    await expect(scanner.getByText('Scanner Lantern')).toBeVisible();
    await page.screenshot({ path: testInfo.outputPath(`scanner-${language}-${theme}.png`) });
    await scanner.getByRole('button', { name: texts.show }).click();
    await expect(scanner).toBeHidden();
    await expect(page.getByRole('searchbox', { name: texts.inventorySearch })).toHaveValue('SCN-1');
    await expect(page.getByRole('row', { name: /Scanner Lantern/ })).toBeVisible();

    scanner = await scanByHand(page, texts, '0012345000017');
    await expect(scanner.getByText(texts.notInInventory)).toBeVisible();
    await scanner.getByRole('textbox', { name: texts.sku, exact: true }).fill('new-rcv');
    await scanner.getByRole('spinbutton', { name: texts.price }).fill('12');
    await scanner.getByRole('spinbutton', { name: texts.units }).fill('2');
    await scanner.getByRole('button', { name: texts.receiveInto }).click();
    await expect(scanner).toBeHidden();
    await expect(page.getByRole('status').filter({ hasText: texts.received('NEW-RCV') })).toBeVisible();
    expect(await bySku(api, 'NEW-RCV')).toMatchObject({ sku: 'NEW-RCV', quantity: 2 });

    scanner = await scanByHand(page, texts, 'scn-1');
    await scanner.getByRole('button', { name: texts.receiveUnits }).click();
    await scanner.getByRole('spinbutton', { name: texts.units }).fill('3');
    await scanner.getByRole('textbox', { name: texts.note }).fill('Supplier delivery, invoice 1042');
    await scanner.getByRole('button', { name: texts.receiveUnits, exact: true }).last().click();
    await expect(scanner).toBeHidden();
    await expect(page.getByRole('status').filter({ hasText: texts.done('Scanner Lantern') })).toBeVisible();
    expect((await bySku(api, 'SCN-1')).quantity).toBe(7);
    await page.getByRole('searchbox', { name: texts.inventorySearch }).fill('SCN-1');
    await expect(page.getByRole('row', { name: /Scanner Lantern/ }).getByRole('cell', { name: '7', exact: true })).toBeVisible();
  });
}

test('camera mode says what keeps it from scanning and reads a code in view; the scanner fills a narrow window', async ({ page }) => {
  const texts = TEXTS.en;
  const { username, api } = await newWorkspaceOwner('camera');
  await api('POST', '/api/v1/products', LANTERN);
  await page.addInitScript(stubCamera);
  await openSuiteInventory(page, username, 'en');

  const cases = [
    { cameraCase: 'absent', message: 'Camera is not available on this device.' },
    { cameraCase: 'denied', message: 'Camera permission was denied.' },
    { cameraCase: 'broken', message: 'Camera could not be started.' },
    { cameraCase: 'stream', message: 'Live barcode detection is not available in this browser. Use the reader or manual entry.' },
  ];
  for (const { cameraCase, message } of cases) {
    await page.evaluate((chosen) => Object.assign(window, { cameraCase: chosen }), cameraCase);
    await page.getByRole('button', { name: texts.scan }).click();
    const scanner = page.getByRole('dialog', { name: texts.scan });
    await expect(scanner.getByRole('alert')).toHaveText(message);
    await page.keyboard.press('Escape');
    await expect(scanner).toBeHidden();
  }

  await page.evaluate(() => Object.assign(window, { cameraCase: 'detector', detected: '4006381333931' }));
  await page.getByRole('button', { name: texts.scan }).click();
  const scanner = page.getByRole('dialog', { name: texts.scan });
  await expect(scanner.getByText('Scanner Lantern')).toBeVisible();
  await expect(scanner.getByRole('textbox', { name: texts.field })).toHaveValue('4006381333931');
  await expect(scanner.getByRole('alert')).toHaveCount(0);

  await page.setViewportSize({ width: 600, height: 800 });
  await expect.poll(async () => scanner.boundingBox()).toEqual({ x: 0, y: 0, width: 600, height: 800 });
});
