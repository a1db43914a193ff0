import { expect, test, type Locator, type Page } from '@playwright/test';
import { inEnglishThenSpanish } from './support/language';
import { downloadedPdfText } from './support/pdfText';
import { signIn } from './support/standIn';

// Serials change on the shared stand-in, so the flows of this file run one after the other.
test.describe.configure({ mode: 'serial' });

const PDF_READY_MS = 30_000;
const LABEL_FORMATS = ['ql-62x29', 'ql-62x100', '4x6', '80x58', 'letter-10', 'letter-6'];

type Texts = typeof EN;
const EN = {
  section: 'Inventory',
  view: 'View',
  drawer: 'Product details',
  byLocation: 'Stock by location',
  primary: 'Harbor Main Store (primary)',
  // While it works the button reads its busy text, and it is gone only once the serials are made.
  generate: /^(Generate \d+ serials? for the units? without one|Generating…)$/,
  serials: /^Unit serial numbers \((\d+)\)$/,
  loadingSerials: 'Loading serials…',
  copy: /^Copy serial /,
  copied: /^Serial .* copied$/,
  retire: /^Retire serial /,
  retireConfirm: 'Retire serial',
  labels: 'Print labels',
  labelDialog: 'Print labels',
  printer: 'Printer',
  size: 'Label size',
  sheet: 'Full page (Letter)',
  label: 'Label printer',
  preview: 'Label preview',
  pdf: 'PDF',
  download: 'Download PDF',
  firstPage: 'Page 1 of 1',
  pdfHeading: 'INVENTORY ITEM',
  pdfSerials: 'Unit serial numbers',
  unit: 'Unit 1 of',
};
const ES: Texts = {
  section: 'Inventario',
  view: 'Ver',
  drawer: 'Detalles del producto',
  byLocation: 'Stock por ubicación',
  primary: 'Harbor Main Store (principal)',
  generate: /^(Generar \d+ seriale?s? para las? unidade?s? que no tienen?|Generando…)$/,
  serials: /^Números de serie de las unidades \((\d+)\)$/,
  loadingSerials: 'Cargando seriales…',
  copy: /^Copiar serial /,
  copied: /^Serial .* copiado$/,
  retire: /^Retirar serial /,
  retireConfirm: 'Retirar serial',
  labels: 'Imprimir etiquetas',
  labelDialog: 'Imprimir etiquetas',
  printer: 'Impresora',
  size: 'Tamaño de etiqueta',
  sheet: 'Página completa (Carta)',
  label: 'Impresora de etiquetas',
  preview: 'Vista previa de etiquetas',
  pdf: 'PDF',
  download: 'Descargar PDF',
  firstPage: 'Página 1 de 1',
  pdfHeading: 'PRODUCTO DE INVENTARIO',
  pdfSerials: 'Números de serie de las unidades',
  unit: 'Unidad 1 de',
};

/** Olivia's inventory in English, every print recorded instead of opening the print dialog. */
async function openInventory(page: Page) {
  await page.addInitScript(() => {
    const target = window.top as unknown as { __printed?: string[] };
    target.__printed ??= [];
    window.print = () => target.__printed!.push(document.documentElement.outerHTML);
  });
  await signIn(page, 'olivia.owner');
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.goto('/suite/inventory');
  await page.getByRole('navigation', { name: 'Main' }).getByRole('button', { name: EN.section, exact: true }).click();
}

async function openDrawer(page: Page, texts: Texts, productName: string): Promise<Locator> {
  const row = page.getByRole('row', { name: new RegExp(productName) });
  await row.getByRole('button', { name: texts.view, exact: true }).click();
  const drawer = page.getByRole('dialog', { name: productName });
  await expect(drawer).toBeVisible();
  await expect(page.getByRole('complementary', { name: texts.drawer }).or(drawer)).toHaveCount(1);
  return drawer;
}

const serialCount = async (drawer: Locator, texts: Texts) => {
  const heading = await drawer.getByRole('heading', { name: texts.serials }).textContent();
  return Number(texts.serials.exec(heading ?? '')![1]);
};

const printed = (page: Page) => page.evaluate(() => (window as unknown as { __printed?: string[] }).__printed ?? []);

// Each flow runs in English, then again on the same screen switched to Spanish.
test.describe('in English and Spanish', () => {
  // Drawing labels and PDFs is the page's heaviest work; a two-core runner needs more than the default.
  test.describe.configure({ timeout: 120_000 });
  test('shows stock by location, generates, copies and retires serials', async ({ page, context }, testInfo) => {
    await context.grantPermissions(['clipboard-read', 'clipboard-write']);
    await openInventory(page);
    await inEnglishThenSpanish(page, { en: EN, es: ES }, async (texts: Texts, language) => {
      const drawer = await openDrawer(page, texts, 'Hydraulic Floor Jack 3 Ton');
      await expect(drawer.getByText(texts.byLocation)).toBeVisible();
      await expect(drawer.getByText(texts.primary, { exact: true }).locator('xpath=following-sibling::dd')).toHaveText('11');
      await page.screenshot({ path: testInfo.outputPath(`drawer-${language}.png`) });

      const generate = drawer.getByRole('button', { name: texts.generate });
      await expect(drawer.getByText(texts.loadingSerials)).toHaveCount(0);
      if (await generate.isVisible()) {
        await generate.click();
        await expect(generate).toBeHidden();
      }
      const before = await serialCount(drawer, texts);
      expect(before).toBeGreaterThanOrEqual(11);

      const firstCopy = drawer.getByRole('button', { name: texts.copy }).first();
      const serial = (await firstCopy.getAttribute('aria-label'))!.replace(texts.copy, '');
      await firstCopy.click();
      await expect(drawer.getByRole('button', { name: texts.copied })).toHaveCount(1);
      expect(await page.evaluate(() => navigator.clipboard.readText())).toBe(serial);

      await drawer.getByRole('button', { name: new RegExp(`${texts.retire.source}${serial}$`) }).click();
      await page.getByRole('alertdialog').getByRole('button', { name: texts.retireConfirm, exact: true }).click();
      await expect(drawer.getByText(serial, { exact: true })).toHaveCount(0);
      expect(await serialCount(drawer, texts)).toBe(before - 1);
      await page.screenshot({ path: testInfo.outputPath(`drawer-serials-${language}.png`) });
      // The retired serial's button went away with its row; the focus stays in the drawer, so Escape closes it.
      await expect(drawer).toBeFocused();
      await page.keyboard.press('Escape');
      await expect(drawer).toBeHidden();
    });
  });

  test('previews and prints labels in every format', async ({ page }, testInfo) => {
    await openInventory(page);
    await inEnglishThenSpanish(page, { en: EN, es: ES }, async (texts: Texts, language) => {
      const drawer = await openDrawer(page, texts, 'Cordless Impact Driver');
      const printedBefore = (await printed(page)).length;
      await drawer.getByRole('button', { name: texts.labels, exact: true }).click();
      await page.screenshot({ path: testInfo.outputPath(`labels-open-${language}.png`) });
      const dialog = page.getByRole('dialog', { name: texts.labelDialog });
      const preview = dialog.locator('iframe.serial-label-frame');
      await expect(preview).toBeVisible();
      for (const format of LABEL_FORMATS) {
        const sheet = format.startsWith('letter');
        await dialog.getByLabel(texts.printer).selectOption(sheet ? 'sheet' : 'label');
        await dialog.getByLabel(texts.size).selectOption(format);
        await expect(preview.contentFrame().locator(`main.sheet[data-format="${format}"]`)).toBeAttached();
        await expect(preview.contentFrame().locator('article.label b').first()).toHaveText(/^SN-QMH1042-\d{4}$/);
        if (format !== 'ql-62x29') await expect(preview.contentFrame().locator('article.label').first()).toContainText(texts.unit);
        await page.screenshot({ path: testInfo.outputPath(`labels-${format}-${language}.png`) });
        await dialog.getByRole('button', { name: texts.labels, exact: true }).click();
        await expect.poll(async () => (await printed(page)).length).toBe(printedBefore + LABEL_FORMATS.indexOf(format) + 1);
        const markup = (await printed(page)).at(-1)!;
        expect(markup).toContain(`data-format="${format}"`);
        expect(markup).toContain('<strong>Cordless Impact Driver</strong>');
        expect((markup.match(/<svg class="bars"/g) ?? []).length).toBeGreaterThanOrEqual(1);
        expect(markup.includes('class="page"')).toBe(sheet);
      }
      await expect(page.locator('iframe[aria-hidden="true"]')).toHaveCount(0);
      await page.keyboard.press('Escape');
      await expect(dialog).toBeHidden();
      await expect(drawer.getByRole('button', { name: texts.labels, exact: true })).toBeFocused();
      await page.keyboard.press('Escape');
      await expect(drawer).toBeHidden();
    });
  });

  // The open detail drawer still lies over the PDF preview and takes its clicks.
  test('previews and downloads the product sheet', async ({ page }) => {
    await openInventory(page);
    await inEnglishThenSpanish(page, { en: EN, es: ES }, async (texts: Texts) => {
      const drawer = await openDrawer(page, texts, 'Cordless Impact Driver');
      await drawer.getByRole('button', { name: texts.pdf, exact: true }).click();
      const preview = page.getByRole('dialog', { name: 'Cordless Impact Driver' }).filter({ has: page.locator('#pdf-preview-title') });
      await expect(preview.getByRole('img', { name: texts.firstPage })).toBeVisible({ timeout: PDF_READY_MS });
      const [download] = await Promise.all([page.waitForEvent('download'), preview.getByRole('button', { name: texts.download }).click({ timeout: 10_000 })]);
      expect(download.suggestedFilename()).toBe('QMH-1042-product.pdf');
      const text = await downloadedPdfText(download);
      expect(text).toContain(texts.pdfHeading);
      expect(text).toContain('Cordless Impact Driver');
      expect(text).toContain(texts.pdfSerials);
      await page.keyboard.press('Escape');
      await expect(preview).toBeHidden();
      await page.keyboard.press('Escape');
      await expect(drawer).toBeHidden();
    });
  });
});
