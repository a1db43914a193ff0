import { expect, test, type Page } from '@playwright/test';
import { apiTraffic } from './support/apiTraffic';
import { control, signIn } from './support/standIn';

// Prints, at the large store (10,000 products, 5,000 invoices), the suite opened on its dashboard and then
// Inventory and Invoices: time to the figures or first rows, and the service's requests and bytes on the wire of
// each step until no request has been open for a second. Three runs; asserts only that each step shows.
test.beforeAll(async () => {
  await control('POST', 'reset', { seed: 'large', large_domains: ['inventory', 'invoices'] });
});

test.afterAll(async () => {
  await control('POST', 'reset');
});

const RUNS = 3;
const MiB = (bytes: number) => (bytes / 1024 / 1024).toFixed(1);
const section = (page: Page, name: string) => page.getByRole('navigation', { name: 'Main' }).getByRole('button', { name, exact: true });

async function step(page: Page, go: () => Promise<unknown>, shown: string) {
  let ms = 0;
  const traffic = await apiTraffic(page, async () => {
    const start = Date.now();
    await go();
    await expect(page.locator(shown).first()).toBeVisible({ timeout: 120_000 });
    ms = Date.now() - start;
  });
  return { ms, ...traffic };
}

test('dashboard, then inventory and invoices, at the large store', async ({ browser }) => {
  test.setTimeout(600_000);
  const lines = ['| run | Dashboard | Inventory | Invoices | total bytes |', '|---|---|---|---|---|'];
  for (let run = 1; run <= RUNS; run += 1) {
    const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
    await signIn(page, 'olivia.owner');
    await expect(page).toHaveURL(/\/dashboard$/);
    const steps = [
      await step(page, () => page.goto('/suite/inventory'), '.metrics[aria-busy="false"] .metric-note'),
      await step(page, () => section(page, 'Inventory').click(), '.inventory-table tbody tr'),
      await step(page, () => section(page, 'Invoices').click(), '.inv-table tbody tr'),
    ];
    const cell = (one: (typeof steps)[number]) => `${one.ms} ms, ${MiB(one.bytes)} MiB in ${one.requests}`;
    lines.push(`| ${run} | ${steps.map(cell).join(' | ')} | ${MiB(steps.reduce((sum, one) => sum + one.bytes, 0))} MiB |`);
    await page.close();
  }
  console.log(lines.join('\n'));
});
