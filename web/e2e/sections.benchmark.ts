import { expect, test, type Page } from '@playwright/test';
import { apiTraffic } from './support/apiTraffic';
import { control, signIn } from './support/standIn';

// Prints, for every section at the large store (5,000 invoices, 10,000 products, 2,000 waivers), the time from
// the click to its first rows and the service's bytes after the click: Inventory opened first, then each
// section once (its lists read), then each again (its lists in the session). Asserts only that each opens.
test.beforeAll(async () => {
  await control('POST', 'reset', { seed: 'large' });
});

test.afterAll(async () => {
  await control('POST', 'reset');
});

const SECTIONS = [
  { name: 'Invoices', rows: '.inv-table tbody tr' },
  { name: 'Customers', rows: '.cus-table tbody tr' },
  { name: 'Representatives', rows: '.rep-table tbody tr' },
  { name: 'Waivers', rows: '.wvr-table tbody tr' },
  { name: 'Returns', rows: '.ret-table tbody tr' },
  { name: 'Transit', rows: '.transit-table tbody tr' },
  { name: 'Audit', rows: '.audit-table tbody tr' },
  { name: 'Inventory', rows: '.inventory-table tbody tr' },
];

const MiB = (bytes: number) => (bytes / 1024 / 1024).toFixed(1);

/** Click → first rows, and what the service answered until the page went quiet. */
async function open(page: Page, section: (typeof SECTIONS)[number]) {
  let ms = 0;
  const traffic = await apiTraffic(page, async () => {
    const start = Date.now();
    await page.getByRole('navigation', { name: 'Main' }).getByRole('button', { name: section.name, exact: true }).click();
    await expect(page.locator(section.rows).first()).toBeVisible({ timeout: 120_000 });
    ms = Date.now() - start;
    await page.waitForLoadState('networkidle');
  });
  return { ms, ...traffic };
}

test('every section at the large store, first opening and again', async ({ page }) => {
  test.setTimeout(600_000);
  await signIn(page, 'olivia.owner');
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.goto('/suite/inventory');
  const start = await open(page, SECTIONS[SECTIONS.length - 1]);

  const lines = [`Inventory opened first: ${start.ms} ms, ${start.requests} requests, ${MiB(start.bytes)} MiB`, '| section | first opening | bytes | again | bytes |', '|---|---|---|---|---|'];
  const openings: Array<Awaited<ReturnType<typeof open>>> = [];
  for (const section of [...SECTIONS, ...SECTIONS]) openings.push(await open(page, section));
  const [first, again] = [openings.slice(0, SECTIONS.length), openings.slice(SECTIONS.length)];
  SECTIONS.forEach((section, index) => {
    const [one, two] = [first[index], again[index]];
    lines.push(`| ${section.name} | ${one.ms} ms | ${MiB(one.bytes)} MiB in ${one.requests} | ${two.ms} ms | ${MiB(two.bytes)} MiB in ${two.requests} |`);
  });
  const heap = await page.evaluate(() => (performance as Performance & { memory?: { usedJSHeapSize: number } }).memory?.usedJSHeapSize ?? 0);
  lines.push(`JS heap after every section: ${MiB(heap)} MiB`);
  console.log(lines.join('\n'));
});
