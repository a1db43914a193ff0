import { expect, test, type Page } from '@playwright/test';
import { clickToToast } from './support/clickToToast';
import { control, signIn } from './support/standIn';

// Prints figures for the accounting section over Harbor Goods' ledger of 20,000 extra posted entries: opening
// it to the overview's figures and to each tab's first rows, building a year's profit and loss as CSV and as PDF,
// and posting an entry to its toast; with the reads of the whole journal and the catalogue on the first opening and
// per post. Asserts only that it works.
test.beforeAll(async () => {
  await control('POST', 'reset', { seed: 'large' });
});

test.afterAll(async () => {
  await control('POST', 'reset');
});

/** Milliseconds from now until the selector matches, timed in the page so a query over many rows adds nothing. */
async function untilShown(page: Page, selector: string, act: () => Promise<void>): Promise<number> {
  await page.evaluate((wanted) => {
    const times = window as unknown as { __from: number; __at?: number };
    times.__from = performance.now();
    delete times.__at;
    const watch = () => {
      if (document.querySelector(wanted)) times.__at = performance.now();
      else requestAnimationFrame(watch);
    };
    requestAnimationFrame(watch);
  }, selector);
  await act();
  await expect(page.locator(selector).first()).toBeVisible({ timeout: 120_000 });
  return page.evaluate(() => {
    const times = window as unknown as { __from: number; __at: number };
    return Math.round(times.__at - times.__from);
  });
}

/** The GETs of whole lists the page makes from now on: the journal (whole, or asking whether it changed), the catalogue. */
function wholeReads(page: Page) {
  const none = () => ({ journal: 0, journalConditional: 0, catalogue: 0 });
  let counts = none();
  page.on('request', (request) => {
    const url = new URL(request.url());
    if (request.method() !== 'GET') return;
    if (url.pathname === '/api/v1/journal-entries') counts[request.headers()['if-none-match'] ? 'journalConditional' : 'journal'] += 1;
    if (url.pathname === '/api/v1/products') counts.catalogue += 1;
  });
  return {
    take: () => {
      const taken = counts;
      counts = none();
      return taken;
    },
  };
}

const journalAnswer = (page: Page) =>
  page.waitForResponse((response) => response.request().method() === 'GET' && new URL(response.url()).pathname === '/api/v1/journal-entries', { timeout: 120_000 });

test('accounting section over 20,000 journal entries', async ({ page }) => {
  test.setTimeout(300_000);
  await signIn(page, 'olivia.owner');
  await page.getByRole('button', { name: 'Inventory Management', exact: true }).click();
  await expect(page).toHaveURL(/\/suite\/inventory$/);
  await page.waitForLoadState('networkidle');
  const figures: Record<string, number> = {};
  const reads = wholeReads(page);
  const nav = page.getByRole('navigation').getByRole('button', { name: 'Accounting', exact: true });
  figures.overviewFigures = await untilShown(page, '.acc-recent li', () => nav.click());
  await page.waitForLoadState('networkidle');
  const firstOpen = reads.take();
  const tab = (name: string) => page.locator('.acc-section-tabs').getByRole('tab', { name: new RegExp(`^${name}`) });
  figures.journalRows = await untilShown(page, '.acc-table tbody tr', () => tab('Journal entries').click());
  figures.chartRows = await untilShown(page, '.acc-chart tbody tr', () => tab('Chart of accounts').click());
  figures.reportStatement = await untilShown(page, '.acc-statement', () => tab('Reports').click());
  figures.periodRows = await untilShown(page, '.acc-table tbody tr', () => tab('Fiscal periods').click());
  await tab('Reports').click();
  await page.getByLabel('Range', { exact: true }).selectOption({ label: 'Last year' });
  await expect(page.locator('.acc-statement')).toBeVisible();
  const csvStart = Date.now();
  const [csv] = await Promise.all([page.waitForEvent('download'), page.getByRole('button', { name: 'CSV', exact: true }).click()]);
  figures.yearCsv = Date.now() - csvStart;
  expect(csv.suggestedFilename()).toMatch(/\.csv$/);
  figures.yearPdfPreview = await untilShown(page, '.pdf-preview-pages canvas', () => page.getByRole('button', { name: 'Download PDF' }).click());
  await page.keyboard.press('Escape');
  await tab('Journal entries').click();
  await page.waitForLoadState('networkidle');
  reads.take();

  await page.getByRole('button', { name: 'New entry' }).first().click();
  const form = page.getByRole('dialog', { name: 'New journal entry' });
  await form.getByLabel('Amount').fill('25');
  await form.getByLabel('What was it for?').selectOption({ index: 1 });
  await form.getByLabel('Paid from').selectOption({ index: 1 });
  const reloaded = journalAnswer(page);
  figures.postToToast = await clickToToast(form.getByRole('button', { name: 'Post entry' }), ' posted.');
  await reloaded;
  await page.waitForLoadState('networkidle');
  const perPost = reads.take();
  console.log(`accounting benchmark (ms): ${JSON.stringify(figures)}`);
  console.log(`accounting whole reads: first opening ${JSON.stringify(firstOpen)}, one post ${JSON.stringify(perPost)}`);
});
