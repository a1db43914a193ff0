import { expect, test, type Page } from '@playwright/test';
import { apiTraffic } from './support/apiTraffic';
import { SECTIONS, shownSelector } from './support/sectionRows.mjs';
import { control, signIn } from './support/standIn';
import { timeShown } from './support/timeShown';

// Prints, for every section at the large store (5,000 invoices, 10,000 products, 2,000 waivers, 20,000 journal
// entries) and at the sample store, the time from the click to its first rows (timed in the page, as the host
// benchmark times it) and the service's bytes after the click until no request was open for a second (as the
// page reads them, and on the wire, and how many answers were 304s): Inventory opened first, then each section
// once (its lists read), then each again (its lists in the session, checked again); and each section opened
// first after the suite's landing page, at the large store.
// Asserts only that each opens.

test.afterAll(async () => {
  await control('POST', 'reset');
});

test.use({ viewport: { width: 1280, height: 800 } });

const MiB = (bytes: number) => (bytes / 1024 / 1024).toFixed(1);

/** Click → first rows (or, with `orEmpty`, its empty state), and what the service answered until the page went quiet. */
const open = (page: Page, section: (typeof SECTIONS)[number], orEmpty = false) =>
  timeShown(page, shownSelector(section, orEmpty), [section.name], () =>
    page.getByRole('navigation', { name: 'Main' }).getByRole('button', { name: section.name, exact: true }).click(),
  );

const cell = (one: Awaited<ReturnType<typeof open>>) =>
  `${one.ms} ms | ${MiB(one.readBytes)} MiB (${MiB(one.bytes)} on the wire) in ${one.requests}, ${one.notModified} of them 304`;

/** The suite open on its landing page with everything that page reads answered. */
async function openSuite(page: Page) {
  await signIn(page, 'olivia.owner');
  await expect(page).toHaveURL(/\/dashboard$/);
  await apiTraffic(page, async () => {
    await page.goto('/suite/inventory');
    await expect(page.getByRole('navigation', { name: 'Main' })).toBeVisible({ timeout: 60_000 });
  });
}

for (const seed of ['large', 'sample'] as const) {
  test(`every section at the ${seed} store, first opening and again`, async ({ page }) => {
    test.setTimeout(900_000);
    await control('POST', 'reset', seed === 'large' ? { seed } : undefined);
    await openSuite(page);
    const orEmpty = seed === 'sample';
    const start = await open(page, SECTIONS[SECTIONS.length - 1], orEmpty);

    const lines = [
      `${seed} store. Inventory opened first: ${cell(start)} requests`,
      '| section | first opening | bytes after the click | again | bytes after the click |',
      '|---|---|---|---|---|',
    ];
    const openings: Array<Awaited<ReturnType<typeof open>>> = [];
    for (const section of [...SECTIONS, ...SECTIONS]) openings.push(await open(page, section, orEmpty));
    const [first, again] = [openings.slice(0, SECTIONS.length), openings.slice(SECTIONS.length)];
    SECTIONS.forEach((section, index) => lines.push(`| ${section.name} | ${cell(first[index])} | ${cell(again[index])} |`));
    const heap = await page.evaluate(() => (performance as Performance & { memory?: { usedJSHeapSize: number } }).memory?.usedJSHeapSize ?? 0);
    lines.push(`JS heap after every section: ${MiB(heap)} MiB`);
    console.log(lines.join('\n'));
  });
}

test('every section at the large store, opened first after the landing page', async ({ browser }) => {
  test.setTimeout(900_000);
  await control('POST', 'reset', { seed: 'large' });
  const lines = ['| section opened first | click → first rows | bytes after the click |', '|---|---|---|'];
  for (const section of SECTIONS) {
    const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
    await openSuite(page);
    lines.push(`| ${section.name} | ${cell(await open(page, section))} |`);
    await page.close();
  }
  console.log(lines.join('\n'));
});
