import { strFromU8, unzipSync } from 'fflate';
import { expect, test, type Page, type TestInfo } from '@playwright/test';
import { fakeHostInitScript } from '../core/host/testing/fakeHostInitScript';
import { STATISTICS_EN } from '../core/i18n/dictionaries/en/statistics';
import { STATISTICS_ES } from '../core/i18n/dictionaries/es/statistics';
import { expectToast } from './support/expectToast';
import { reopenSectionInSpanish } from './support/language';
import { newWorkspaceOwner } from './support/newAccount';
import { openSuiteSection, type Language } from './support/openSuiteInventory';
import { downloadedPdfText } from './support/pdfText';
import { withFault } from './support/standIn';

// The statistics section over a workspace of its own: sales in Pennsylvania and Texas, one city the map cannot
// place, a sale without a city, two categories and products in every risk status (a sale takes its stock).
test.describe.configure({ timeout: 90_000 });
test.use({ viewport: { width: 1280, height: 800 } });

const SHOTS = process.env.QMH_SHOTS_DIR;
const DICTIONARY = { en: STATISTICS_EN, es: STATISTICS_ES } as const;
const NAV = { en: 'Statistics', es: 'Estadísticas' } as const;
const fill = (text: string, values: Record<string, string | number> = {}) => text.replace(/{{(\w+)}}/g, (_, key: string) => String(values[key]));

type Owner = Awaited<ReturnType<typeof newWorkspaceOwner>>;

const daysAgo = (days: number) => new Date(Date.now() - days * 86_400_000).toISOString().slice(0, 10);

async function arrange() {
  const owner = await newWorkspaceOwner('stats');
  const { api } = owner;
  const category = async (name: string) => ((await api('POST', '/api/v1/categories', { name })) as { id: string }).id;
  const tools = await category('Tools');
  const paint = await category('Paint');
  const product = async (sku: string, name: string, categoryId: string, quantity: number, reorderPoint: number, price: string) =>
    ((await api('POST', '/api/v1/products', { sku, sales_description: name, category_id: categoryId, quantity, reorder_point: reorderPoint, price, cost: '5.00', taxable: true })) as { id: string }).id;
  const drill = await product('ST-DRILL', 'Stat Drill', tools, 5, 5, '120.00');
  const saw = await product('ST-SAW', 'Stat Saw', tools, 32, 1, '80.00');
  await product('ST-LADDER', 'Stat Ladder', tools, 12, 2, '60.00');
  const primer = await product('ST-PRIMER', 'Stat Primer', paint, 43, 2, '15.00');
  const customer = async (name: string, city: string | null, state: string | null) =>
    ((await api('POST', '/api/v1/customers', { name, company: null, email: null, phone: null, city, state, address: null, status: 'ACTIVE' })) as { id: string }).id;
  const buyers = [
    { id: await customer('Penn Builders', 'Philadelphia', 'PA'), name: 'Penn Builders' },
    { id: await customer('Steel City Co', 'Pittsburgh', 'PA'), name: 'Steel City Co' },
    { id: await customer('Hill Farm', 'Smalltown', 'PA'), name: 'Hill Farm' },
    { id: await customer('Lone Star Supply', 'Austin', 'TX'), name: 'Lone Star Supply' },
    { id: await customer('No City Yet', null, null), name: 'No City Yet' },
  ];
  const sale = async (days: number, buyer: { id: string; name: string }, lines: Array<[string, number, string]>) => {
    const invoice = (await api('POST', '/api/v1/invoices', {
      invoice_date: daysAgo(days),
      due_date: daysAgo(days),
      customer_id: buyer.id,
      snapshot_customer_name: buyer.name,
      line_items: lines.map(([id, quantity, price]) => ({ tenant_inventory_id: id, snapshot_product_name: id, unit_price: price, quantity })),
    })) as { id: string };
    await api('POST', `/api/v1/invoices/${invoice.id}/status`, { status: 'sent' });
  };
  await sale(2, buyers[0], [[saw, 20, '80.00']]);
  await sale(3, buyers[1], [[drill, 2, '120.00']]);
  await sale(4, buyers[2], [[primer, 1, '15.00']]);
  await sale(5, buyers[3], [[saw, 5, '80.00']]);
  await sale(6, buyers[4], [[primer, 2, '15.00']]);
  await sale(50, buyers[0], [[saw, 2, '80.00']]);
  return owner;
}

async function openStatistics(page: Page, owner: Owner, language: Language) {
  await openSuiteSection(page, owner.username, language, NAV);
  await expect(page.locator('.stats-kpis')).toBeVisible();
}

async function shoot(page: Page, testInfo: TestInfo, name: string) {
  await page.screenshot({ path: SHOTS ? `${SHOTS}/${name}.png` : testInfo.outputPath(`${name}.png`) });
}

/** The window at each part of the section in turn, the page scrolled back to its top afterwards. */
async function shootSection(page: Page, testInfo: TestInfo, name: string) {
  for (const part of ['.stats-page', '.stats-markets', '.stats-category', '.stats-recommendations']) {
    await page.locator(part).evaluate((element) => element.scrollIntoView({ block: 'start' }));
    await shoot(page, testInfo, `${name}${part.replace('.stats', '')}`);
  }
  await page.locator('.stats-page').evaluate((element) => element.scrollIntoView({ block: 'start' }));
}

/** The steps in English, then again on the section reopened in Spanish in the same session and workspace. */
async function inEnglishThenSpanish(page: Page, steps: (text: (typeof DICTIONARY)[Language], language: Language) => Promise<void>) {
  await steps(DICTIONARY.en, 'en');
  await reopenSectionInSpanish(page, NAV.es);
  await expect(page.locator('.stats-kpis')).toBeVisible();
  await steps(DICTIONARY.es, 'es');
}

test.describe('statistics, in English and then in Spanish on the same workspace', () => {
  let owner: Owner;
  test.beforeAll(async () => {
    owner = await arrange();
  });

  test('the map opens on the top state, goes back to the country and jumps to a state', async ({ page }, testInfo) => {
    await openStatistics(page, owner, 'en');
    await inEnglishThenSpanish(page, async (text, language) => {
      const crumbs = page.getByRole('navigation', { name: text.map.location });
      await expect(crumbs).toContainText('Pennsylvania');
      await expect(page.getByText(fill(text.map.unplaced_one, { count: 1 }))).toBeVisible();
      for (const theme of ['light', 'dark']) {
        await page.evaluate((value) => document.documentElement.setAttribute('data-theme', value), theme);
        await shootSection(page, testInfo, `statistics-${theme}-${language}`);
      }
      await page.evaluate(() => document.documentElement.setAttribute('data-theme', 'light'));

      await crumbs.getByRole('button', { name: text.map.unitedStates }).click();
      await expect(crumbs).toContainText(fill(text.map.statesWithSales_other, { count: 2 }));
      const jump = page.getByRole('combobox', { name: text.map.jumpToState });
      await jump.selectOption({ value: 'TX' });
      await expect(crumbs).toContainText('Texas');
      await page.getByRole('button', { name: new RegExp(`^${fill(text.map.stateShown, { name: 'Texas' }).replace(/[.]/g, '\\.')}`) }).click();
      await expect(crumbs).toContainText(fill(text.map.statesWithSales_other, { count: 2 }));
      await jump.selectOption({ value: 'PA' });
      await jump.selectOption({ value: '' });
      await expect(crumbs).not.toContainText('Pennsylvania');
    });
  });

  test('the ranking, the unassigned line, and a donut segment that toggles its category', async ({ page }) => {
    await openStatistics(page, owner, 'en');
    await inEnglishThenSpanish(page, async (text) => {
      const ranking = page.locator('.stats-ranking li');
      await expect(ranking.first()).toContainText('Philadelphia, PA');
      await expect(ranking).toHaveCount(4);
      await expect(page.locator('.stats-unassigned')).toContainText(fill(text.markets.unassigned_one, { amount: '|', count: 1 }).split('|')[1]);
      const category = page.getByRole('combobox', { name: text.categoryLabel });
      const paint = page.getByRole('button', { name: new RegExp(`^Paint: `) });
      await paint.click();
      await expect(category).toHaveValue(/.+/);
      await expect(paint).toHaveAttribute('aria-pressed', 'true');
      // The primer sells at a steady pace: Paint alone has nothing at risk.
      await expect(page.locator('.stats-risk')).toContainText(text.risk.empty);
      await page.getByRole('button', { name: new RegExp(`^Paint: `) }).click();
      await expect(category).toHaveValue('');
    });
  });

  test('a product recommendation and a risk product open the product; the risk list opens Inventory with its SKUs', async ({ page }) => {
    await openStatistics(page, owner, 'en');
    await inEnglishThenSpanish(page, async (text, language) => {
      // The drawer itself: the SKU also shows in the inventory table behind it, which can come first.
      await page.locator('.stats-recommendation', { hasText: 'Stat Drill' }).first().click();
      await expect(page.getByRole('dialog').getByText('ST-DRILL').first()).toBeVisible();
      await page.keyboard.press('Escape');
      await expect(page.getByRole('dialog')).toHaveCount(0);

      await page.getByRole('navigation', { name: /Main|Principal/ }).getByRole('button', { name: NAV[language], exact: true }).click();
      await page.locator('.stats-risk-item', { hasText: 'Stat Ladder' }).click();
      await expect(page.getByRole('dialog').getByText('ST-LADDER').first()).toBeVisible();
      await page.keyboard.press('Escape');
      await expect(page.getByRole('dialog')).toHaveCount(0);

      await page.getByRole('navigation', { name: /Main|Principal/ }).getByRole('button', { name: NAV[language], exact: true }).click();
      await page.getByRole('button', { name: text.risk.viewAll }).click();
      await expect(page.locator('tbody tr')).toHaveCount(3);
    });
  });

  test('period switches with slow answers show only the last one, with "Updating…"', async ({ page }) => {
    await openStatistics(page, owner, 'en');
    await inEnglishThenSpanish(page, async (text) => {
      const revenue = page.locator('.stats-kpis .metric').first().locator('.metric-value');
      await expect(revenue).not.toHaveText('—');
      const lastThirtyDays = (await revenue.textContent()) ?? '';
      const period = page.getByRole('combobox', { name: text.periodLabel });
      await withFault({ path: '/api/v1/statistics/overview', workspace: owner.workspaceId, delay_ms: 1_500, times: 3 }, async () => {
        await period.selectOption({ label: text.period.last90 });
        await expect(page.getByRole('status').filter({ hasText: text.updating })).toBeVisible();
        await period.selectOption({ label: text.period.thisYear });
        await period.selectOption({ label: text.period.last30 });
        await expect(page.getByRole('status').filter({ hasText: text.updating })).toBeHidden({ timeout: 15_000 });
      });
      await expect(period).toHaveValue('Last 30 days');
      await expect(revenue).toHaveText(lastThirtyDays);
    });
  });

  test('the report through the PDF preview and as an Excel file, each with a toast', async ({ page }, testInfo) => {
    await openStatistics(page, owner, 'en');
    await inEnglishThenSpanish(page, async (text, language) => {
      await page.getByRole('button', { name: text.export.button }).click();
      await page.getByRole('menuitem', { name: text.export.pdf }).click();
      const dialog = page.getByRole('dialog', { name: text.export.reportTitle });
      await expect(dialog).toContainText(text.export.reportTitle.toUpperCase());
      await shoot(page, testInfo, `statistics-pdf-preview-${language}`);
      const [pdf] = await Promise.all([page.waitForEvent('download'), dialog.getByRole('button', { name: text.preview.downloadPdf }).click()]);
      expect(pdf.suggestedFilename()).toMatch(new RegExp(`^qmh-${language === 'en' ? 'statistics-report' : 'informe-de-estadisticas'}-\\d{4}-\\d{2}-\\d{2}\\.pdf$`));
      // The toast lasts five seconds: look for it before the slower read of the file.
      await expectToast(page, fill(text.toast.pdfDownloaded, { title: text.export.reportTitle }));
      const pdfText = await downloadedPdfText(pdf);
      expect(pdfText).toContain(text.export.reportTitle.toUpperCase());
      expect(pdfText).toContain('Philadelphia, PA');
      await dialog.getByRole('button', { name: text.preview.close }).click();

      await page.getByRole('button', { name: text.category.download }).click();
      await page.getByRole('menuitem', { name: text.export.excel }).click();
      const sheet = page.getByRole('dialog', { name: text.category.title });
      await shoot(page, testInfo, `statistics-excel-preview-${language}`);
      const [xlsx] = await Promise.all([page.waitForEvent('download'), sheet.getByRole('button', { name: text.preview.downloadExcel }).click()]);
      await expectToast(page, fill(text.toast.excelDownloaded, { title: text.category.title }));
      const chunks: Buffer[] = [];
      for await (const chunk of await xlsx.createReadStream()) chunks.push(chunk as Buffer);
      const cells = strFromU8(unzipSync(new Uint8Array(Buffer.concat(chunks)))['xl/worksheets/sheet1.xml']);
      expect(cells).toContain(`<t xml:space="preserve">${text.category.title}</t>`);
      expect(cells).toContain('<t xml:space="preserve">Tools</t>');
    });
  });
});

test('a cancelled save dialog says nothing, and a report that cannot be drawn says so with the preview still open', async ({ page }) => {
  const owner = await arrange();
  const text = DICTIONARY.en;
  await page.addInitScript(fakeHostInitScript, { passHttp: true, results: { 'plugin:dialog|save': null } });
  await openStatistics(page, owner, 'en');
  await page.getByRole('button', { name: text.export.button }).click();
  await page.getByRole('menuitem', { name: text.export.excel }).click();
  const dialog = page.getByRole('dialog', { name: text.export.reportTitle });
  const download = dialog.getByRole('button', { name: text.preview.downloadExcel });
  await download.click();
  await expect(download).toBeEnabled();
  const calls = await page.evaluate(() => (window as unknown as { __QMH_FAKE_HOST_CALLS__: Array<{ name: string; args: Record<string, unknown> }> }).__QMH_FAKE_HOST_CALLS__);
  expect(calls.find((call) => call.name === 'plugin:dialog|save')?.args).toMatchObject({ filters: [{ name: 'Excel', extensions: ['xlsx'] }] });
  await expect(page.locator('.qmh-toast')).toHaveCount(0);
  await dialog.getByRole('button', { name: text.preview.close }).click();

  // The PDF engine cannot be fetched: the report is not drawn.
  await page.route(/\/assets\/pdfmake-.*\.js$/, (route) => route.abort());
  await page.getByRole('button', { name: text.export.button }).click();
  await page.getByRole('menuitem', { name: text.export.pdf }).click();
  await dialog.getByRole('button', { name: text.preview.downloadPdf }).click();
  await expectToast(page, fill(text.toast.downloadFailed, { title: text.export.reportTitle.toLowerCase() }), { role: 'alert' });
  await expect(dialog).toBeVisible();
});
