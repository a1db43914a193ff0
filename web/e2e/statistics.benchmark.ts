import { expect, test } from '@playwright/test';
import { control, signIn } from './support/standIn';

// Prints, at the large store (5,000 invoices at Harbor Main Store, 2,000 customers mostly in Pennsylvania), the
// time from the click to the drawn map, the drill into Pennsylvania's markets and back to the country, and the
// size of the state atlas. Asserts only that each view shows.
test.beforeAll(async () => {
  await control('POST', 'reset', { seed: 'large' });
});

test.afterAll(async () => {
  await control('POST', 'reset');
});

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

test('the markets map at the large store', async ({ page }) => {
  test.setTimeout(300_000);
  await signIn(page, 'olivia.owner');
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.goto('/suite/inventory');
  const atlas = page.waitForResponse(/states-10m-.*\.json$/);
  let start = Date.now();
  await page.getByRole('navigation', { name: 'Main' }).getByRole('button', { name: 'Statistics', exact: true }).click();
  await expect(page.locator('.stats-map-state').first()).toBeVisible({ timeout: 120_000 });
  const opened = Date.now() - start;
  const atlasBytes = (await (await atlas).body()).length;

  const crumbs = page.getByRole('navigation', { name: 'Map location' });
  const jump = page.getByRole('combobox', { name: 'Jump to state' });
  const drills: number[] = [];
  const country: number[] = [];
  for (let run = 0; run < 5; run += 1) {
    start = Date.now();
    await crumbs.getByRole('button', { name: 'United States' }).click();
    await expect(page.locator('.stats-map-marker').first()).toBeVisible();
    await expect(page.locator('.stats-map-marker--city')).toHaveCount(0);
    country.push(Date.now() - start);
    start = Date.now();
    await jump.selectOption({ value: 'PA' });
    await expect(page.locator('.stats-map-marker--city').first()).toBeVisible();
    drills.push(Date.now() - start);
  }
  const cities = await page.locator('.stats-map-marker--city').count();
  console.log(
    [
      `Statistics opened with its map drawn: ${opened} ms`,
      `Pennsylvania drawn with ${cities} city markers: median ${median(drills)} ms of ${drills.length}`,
      `The whole country drawn again: median ${median(country)} ms of ${country.length}`,
      `State atlas: ${(atlasBytes / 1024).toFixed(1)} KiB`,
    ].join('\n'),
  );
});
