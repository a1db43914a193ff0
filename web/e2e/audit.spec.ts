import { expect, test, type Page } from '@playwright/test';
import { reopenSectionInSpanish } from './support/language';
import { newWorkspaceOwner } from './support/newAccount';
import { createProducts, openSuiteSection, type Language } from './support/openSuiteInventory';
import { downloadedPdfText } from './support/pdfText';
import { stubCamera } from './support/stubCamera';

// The audit section: Harbor Goods' sample trail is only read here; counts run in workspaces of their own.
test.describe.configure({ timeout: 60_000 });

// Rendering the PDF is the page's heaviest work; a two-core runner needs more than the default.
const PDF_READY_MS = 30_000;

const AUDIT = { en: 'Audit', es: 'Auditoría' } as const;
const TEXT = {
  en: {
    search: 'Search stock movements',
    severity: 'Severity',
    critical: 'Critical',
    details: 'Stock movement details',
    viewProduct: 'View product',
    exportPdf: 'Export PDF',
    inventory: 'Inventory',
    darkTheme: 'Use dark theme',
    preview: /^Stock movement #MOV-\d+$/,
    firstPage: 'Page 1 of 1',
    download: 'Download PDF',
    pdfHeading: 'STOCK MOVEMENT',
    pdfChangeLog: 'CHANGE LOG',
    pdfStockOnHand: 'Stock on hand',
    partial: 'Showing 1–25 of 200 movements (latest 200 of 205 changes)',
    loadOlder: 'Load older changes',
    whole: 'Showing 1–25 of 205 movements',
    lastPage: 'Page 9',
    lastRows: 'Showing 201–205 of 205 movements',
  },
  es: {
    search: 'Buscar movimientos de inventario',
    severity: 'Gravedad',
    critical: 'Crítico',
    details: 'Detalles del movimiento de inventario',
    viewProduct: 'Ver producto',
    exportPdf: 'Exportar PDF',
    inventory: 'Inventario',
    darkTheme: 'Usar tema oscuro',
    preview: /^Movimiento de inventario n\.º MOV-\d+$/,
    firstPage: 'Página 1 de 1',
    download: 'Descargar PDF',
    pdfHeading: 'MOVIMIENTO DE INVENTARIO',
    pdfChangeLog: 'REGISTRO DE CAMBIOS',
    pdfStockOnHand: 'Inventario disponible',
    partial: 'Mostrando 1–25 de 200 movimientos (últimos 200 de 205 cambios)',
    loadOlder: 'Cargar cambios anteriores',
    whole: 'Mostrando 1–25 de 205 movimientos',
    lastPage: 'Página 9',
    lastRows: 'Mostrando 201–205 de 205 movimientos',
  },
} as const;

const openAudit = (page: Page, username: string, language: Language) => openSuiteSection(page, username, language, AUDIT);

/** The steps in English, then again on the section reopened in Spanish and the light theme, as a fresh sign-in opens it. */
async function inEnglishThenSpanish(page: Page, steps: (text: (typeof TEXT)[Language], language: Language) => Promise<void>) {
  await steps(TEXT.en, 'en');
  await page.evaluate(() => localStorage.setItem('qmh_theme', 'light'));
  await reopenSectionInSpanish(page, AUDIT.es);
  await steps(TEXT.es, 'es');
}

/** The trail fits its panel: no column, Severity least of all, is cut off at the right. */
async function expectTrailWhole(page: Page, { search, severity }: { search: string; severity: string }, picture: string) {
  const trail = page.getByRole('table');
  // The filters mid-window, so the trail's head row is in the picture.
  await page.getByLabel(search).evaluate((field) => field.scrollIntoView({ block: 'center' }));
  await expect(page.getByRole('columnheader', { name: severity })).toBeInViewport({ ratio: 1 });
  expect(await trail.evaluate((table) => table.parentElement!.scrollWidth - table.parentElement!.clientWidth)).toBe(0);
  await page.screenshot({ path: picture });
  await page.getByRole('heading', { level: 1 }).scrollIntoViewIfNeeded();
}

test('the stock trail filters, opens a movement and leads to its product, in English and Spanish', async ({ page }, testInfo) => {
  await page.setViewportSize({ width: 1280, height: 800 });
  await openAudit(page, 'olivia.owner', 'en');
  await inEnglishThenSpanish(page, async (text, language) => {
    const rows = page.locator('.audit-table tbody tr');
    await expect(rows.first()).toBeVisible();
    await page.screenshot({ path: testInfo.outputPath(`audit-light-${language}.png`) });
    await expectTrailWhole(page, text, testInfo.outputPath(`audit-trail-light-${language}.png`));
    await page.getByRole('button', { name: text.darkTheme }).click();
    await page.screenshot({ path: testInfo.outputPath(`audit-dark-${language}.png`) });
    await expectTrailWhole(page, text, testInfo.outputPath(`audit-trail-dark-${language}.png`));

    // The work light at Main ran out in the sample history: its sale to 0 is the Critical one.
    await page.getByLabel(text.search).fill('QMH-2310');
    await page.getByRole('combobox', { name: text.severity }).selectOption({ label: text.critical });
    await expect(rows).toHaveCount(1);
    await expect(rows.first()).toContainText('Industrial LED Work Light');
    await rows.first().click();
    const detail = page.getByRole('dialog', { name: text.details });
    await expect(detail).toContainText('QMH-2310');
    await page.screenshot({ path: testInfo.outputPath(`audit-detail-dark-${language}.png`) });
    await page.keyboard.press('Escape');
    await expect(detail).toBeHidden();

    await rows.first().getByRole('button', { name: /^(Actions for|Acciones de) MOV-/ }).click();
    await page.getByRole('menuitem', { name: text.viewProduct }).click();
    await expect(page.getByRole('heading', { level: 1, name: text.inventory })).toBeVisible();
    await expect(page.getByText('QMH-2310').first()).toBeVisible();
  });
});

test("a movement's row menu opens under its button and exports the movement as a PDF, in English and Spanish", async ({ page }, testInfo) => {
  await page.setViewportSize({ width: 1280, height: 800 });
  await openAudit(page, 'olivia.owner', 'en');
  await inEnglishThenSpanish(page, async (text, language) => {
    await page.getByLabel(text.search).fill('QMH-2310');
    await page.getByRole('combobox', { name: text.severity }).selectOption({ label: text.critical });
    const actions = page.locator('.audit-table tbody tr').getByRole('button', { name: /^(Actions for|Acciones de) MOV-/ });
    const menu = page.getByRole('menu');
    for (const theme of ['light', 'dark']) {
      if (theme === 'dark') {
        await page.keyboard.press('Escape');
        await page.getByRole('button', { name: text.darkTheme }).click();
      }
      await actions.click();
      await expect(menu).toBeVisible();
      await page.screenshot({ path: testInfo.outputPath(`audit-row-menu-${theme}-${language}.png`) });
    }

    // Its right edge lines up with the button's, 4 px under it.
    const [trigger, shown] = [await actions.boundingBox(), await menu.boundingBox()];
    expect(shown!.x + shown!.width).toBeCloseTo(trigger!.x + trigger!.width, 0);
    expect(shown!.y).toBeCloseTo(trigger!.y + trigger!.height + 4, 0);

    await menu.getByRole('menuitem', { name: text.exportPdf }).click();
    const preview = page.getByRole('dialog', { name: text.preview });
    await expect(preview.getByRole('img', { name: text.firstPage })).toBeVisible({ timeout: PDF_READY_MS });
    const [download] = await Promise.all([page.waitForEvent('download'), preview.getByRole('button', { name: text.download }).click()]);
    expect(download.suggestedFilename()).toMatch(/^stock-movement-MOV-\d+\.pdf$/);
    const pdf = await downloadedPdfText(download);
    for (const expected of [text.pdfHeading, 'Industrial LED Work Light', 'QMH-2310', text.critical, text.pdfChangeLog, text.pdfStockOnHand])
      expect(pdf).toContain(expected);
  });
});

test.describe('a trail longer than its first load', () => {
  test.describe.configure({ mode: 'serial' });
  let username = '';

  // 205 new products, one opening movement each: five more than the first load brings.
  test.beforeAll(async () => {
    const owner = await newWorkspaceOwner('trail');
    username = owner.username;
    const products = Array.from({ length: 205 }, (_, index) => ({ sku: `TRL-${String(index + 1).padStart(3, '0')}`, sales_description: `Trail item ${index + 1}`, quantity: 1 }));
    await createProducts(owner.api, products);
  });

  test('loads the older changes and pages to the oldest, in English and Spanish', async ({ page }) => {
    await openAudit(page, username, 'en');
    await inEnglishThenSpanish(page, async (text) => {
      const footer = page.locator('.audit-pagination');
      await expect(footer).toContainText(text.partial);
      await footer.getByRole('button', { name: text.loadOlder }).click();
      await expect(footer).toContainText(text.whole);
      await expect(footer.getByRole('button', { name: text.loadOlder })).toBeHidden();
      await footer.getByRole('button', { name: text.lastPage, exact: true }).click();
      await expect(footer).toContainText(text.lastRows);
      await expect(page.locator('.audit-table tbody tr')).toHaveCount(5);
    });
  });
});

test('a category count: serial scans, typed counts, missing marks, completion and the discrepancies card', async ({ page }, testInfo) => {
  const owner = await newWorkspaceOwner('audit');
  const category = (await owner.api('POST', '/api/v1/categories', { name: 'Meters' })) as { id: string };
  const meter = (await owner.api('POST', '/api/v1/products', { sku: 'MTR-1', sales_description: 'Laser Distance Meter', quantity: 3, category_id: category.id })) as { id: string };
  const serials = (await owner.api('POST', `/api/v1/products/${meter.id}/serials/generate`, { count: 3 })) as Array<{ store_serial: string }>;
  await owner.api('POST', '/api/v1/products', { sku: 'MTR-2', sales_description: 'Probe Leads', quantity: 4, category_id: category.id });

  await page.setViewportSize({ width: 1280, height: 800 });
  await openAudit(page, owner.username, 'en');
  await expect(page.getByText('No merchandise audits yet.')).toBeVisible();
  await page.getByRole('button', { name: 'Start audit' }).first().click();
  const start = page.getByRole('dialog', { name: 'Start merchandise audit' });
  await start.getByLabel('Audit scope').selectOption({ label: 'Category: Meters' });
  await start.getByRole('button', { name: 'Start audit' }).click();

  const count = page.getByRole('dialog', { name: /^AUD-/ });
  const scan = count.getByLabel('Scan or type a serial, SKU or barcode');
  await expect(scan).toBeFocused();
  await scan.fill(serials[0].store_serial);
  await scan.press('Enter');
  await expect(count.getByRole('status')).toHaveText(`Counted Laser Distance Meter — 1 of 3 · ${serials[0].store_serial}`);
  await scan.fill(serials[0].store_serial);
  await scan.press('Enter');
  await expect(count.getByRole('status')).toHaveText(`Already counted · ${serials[0].store_serial}`);
  await scan.fill('NOT-A-CODE');
  await scan.press('Enter');
  await expect(count.getByRole('status')).toHaveText('Not expected in this count · NOT-A-CODE');

  const complete = count.getByRole('button', { name: 'Complete audit' });
  await expect(complete).toBeDisabled();
  const leads = count.getByLabel('Physical count for Probe Leads');
  for (const [typed, error] of [['2.5', 'Count whole units only.'], ['-1', 'The count can’t be negative.']]) {
    await leads.fill(typed);
    await leads.press('Enter');
    await expect(count.getByText(error).first()).toBeVisible();
  }
  await leads.fill('3');
  await leads.press('Enter');
  await count.getByRole('button', { name: 'Mark 2 missing' }).click();
  await expect(count.getByText('1 of 3 scanned · 2 missing')).toBeVisible();
  await page.screenshot({ path: testInfo.outputPath('audit-count-en.png') });
  await complete.click();
  await expect(count.getByText(/^Completed /)).toBeVisible();
  await expect(leads).toBeDisabled();
  await expect(scan).toBeHidden();
  await count.getByRole('button', { name: 'Close' }).last().click();

  // Two units not found and one product counted short.
  const card = page.locator('.metric').filter({ hasText: 'Discrepancies detected' });
  await expect(card).toContainText('2');
  await expect(card).toContainText(/In AUD-/);
  const audits = (await owner.api('GET', '/api/v1/audits')) as Array<{ status: string }>;
  expect(audits.map((audit) => audit.status)).toEqual(['completed']);
});

test('a count is cancelled only once confirmed, and the camera says when it cannot scan (es)', async ({ page }) => {
  const owner = await newWorkspaceOwner('auditcancel');
  await owner.api('POST', '/api/v1/products', { sku: 'GLV-1', sales_description: 'Guantes', quantity: 2 });
  await owner.api('POST', '/api/v1/audits', { scope: 'all', category: null, location_id: null, seed_from_inventory: true });
  await openAudit(page, owner.username, 'es');
  await page.getByRole('button', { name: /^AUD-0001/ }).click();
  const count = page.getByRole('dialog', { name: 'AUD-0001' });
  await count.getByRole('button', { name: 'Usar cámara' }).click();
  await expect(count.getByRole('alert')).toContainText('El escaneo con cámara no está disponible en este navegador.');
  await count.getByRole('button', { name: 'Cancelar auditoría' }).click();
  const confirm = page.getByRole('alertdialog');
  await expect(confirm).toContainText('¿Cancelar AUD-0001?');
  await confirm.getByRole('button', { name: 'Seguir contando' }).click();
  await expect(count.getByRole('button', { name: 'Completar auditoría' })).toBeVisible();
  await count.getByRole('button', { name: 'Cancelar auditoría' }).click();
  await page.getByRole('alertdialog').getByRole('button', { name: 'Cancelar auditoría' }).click();
  await expect(count.getByText('Auditoría cancelada')).toBeVisible();
  expect(((await owner.api('GET', '/api/v1/audits')) as Array<{ status: string }>)[0].status).toBe('cancelled');
});

test('the camera counts a code held in view once, and again once 2 seconds have passed', async ({ page }) => {
  const owner = await newWorkspaceOwner('auditcamera');
  await owner.api('POST', '/api/v1/products', { sku: 'LNS-1', sales_description: 'Lens Cleaner', quantity: 5 });
  await owner.api('POST', '/api/v1/audits', { scope: 'all', category: null, location_id: null, seed_from_inventory: true });
  await page.clock.install();
  await page.addInitScript(stubCamera);
  await openAudit(page, owner.username, 'en');
  await page.evaluate(() => Object.assign(window, { cameraCase: 'detector' }));
  await page.getByRole('button', { name: /^AUD-0001/ }).click();
  const count = page.getByRole('dialog', { name: 'AUD-0001' });
  await count.getByRole('button', { name: 'Use camera' }).click();
  await expect(count.getByText('Point at a label or barcode — each one is counted once.')).toBeVisible();

  // From here on the camera polls only as the test moves the clock on.
  await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 1000);
  await page.evaluate(() => Object.assign(window, { detected: 'LNS-1' }));
  const notice = count.locator('.audit-scan-notice');
  await page.clock.runFor(350);
  await expect(notice).toHaveText('Counted Lens Cleaner — 1 so far · LNS-1');
  await page.clock.runFor(1600);
  await expect(notice).toHaveText('Counted Lens Cleaner — 1 so far · LNS-1');
  await page.clock.runFor(700);
  await expect(notice).toHaveText('Counted Lens Cleaner — 2 so far · LNS-1');
  await expect(count.getByLabel('Physical count for Lens Cleaner')).toHaveValue('2');
  await expect(count.getByRole('list', { name: 'Recent scans' }).getByRole('listitem')).toHaveCount(1);
});
