import { expect, test, type Page } from '@playwright/test';
import { apiTraffic } from './support/apiTraffic';
import { OLDER_LINK, OLDER_PAGES, OLDER_START } from './support/olderPageRows.mjs';
import { control, signIn } from './support/standIn';
import { timeShown } from './support/timeShown';

// Prints, for every older page at the large store and at the sample store, the time from the click on its link in
// the older sidebar to its first tab's first rows (timed in the page, as for the suite's sections), and the
// service's bytes after the click until no request was open for a second: each page once, then each again.
// Asserts only that each opens.

test.afterAll(async () => {
  await control('POST', 'reset');
});

test.use({ viewport: { width: 1280, height: 800 } });

const MiB = (bytes: number) => (bytes / 1024 / 1024).toFixed(1);

const open = (page: Page, older: (typeof OLDER_PAGES)[number]) =>
  timeShown(page, older.rows, [older.name, OLDER_LINK, older.heading], () => page.locator(OLDER_LINK).getByText(older.name, { exact: true }).click());

const cell = (one: Awaited<ReturnType<typeof open>>) =>
  `${one.ms} ms | ${MiB(one.readBytes)} MiB (${MiB(one.bytes)} on the wire) in ${one.requests}, ${one.notModified} of them 304`;

for (const seed of ['large', 'sample'] as const) {
  test(`every older page at the ${seed} store, first opening and again`, async ({ page }) => {
    test.setTimeout(900_000);
    await control('POST', 'reset', seed === 'large' ? { seed } : undefined);
    await signIn(page, 'olivia.owner');
    await expect(page).toHaveURL(/\/dashboard$/);
    await apiTraffic(page, async () => {
      await page.goto(OLDER_START);
      await expect(page.locator(OLDER_LINK).first()).toBeVisible({ timeout: 60_000 });
    });
    const openings: Array<Awaited<ReturnType<typeof open>>> = [];
    for (const older of [...OLDER_PAGES, ...OLDER_PAGES]) openings.push(await open(page, older));
    const lines = [`${seed} store, older pages`, '| page | first opening | bytes after the click | again | bytes after the click |', '|---|---|---|---|---|'];
    OLDER_PAGES.forEach((older, index) => lines.push(`| ${older.name} | ${cell(openings[index])} | ${cell(openings[index + OLDER_PAGES.length])} |`));
    console.log(lines.join('\n'));
  });
}
