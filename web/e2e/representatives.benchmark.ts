import { expect, test } from '@playwright/test';
import { loadingWindow } from '../features/representatives/section/loadingWindow';
import { repMonthKey } from '../features/representatives/model/repDates';
import { idTokenOf } from './support/idTokenOf';
import { control, signIn, STAND_IN } from './support/standIn';

// Prints figures for the representatives section over 55 representatives and 20,000 of their invoices; asserts only that it works.
test.beforeAll(async () => {
  await control('POST', 'reset', { seed: 'large' });
});

test.afterAll(async () => {
  await control('POST', 'reset');
});

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const PERIODS = ['30d', 'quarter', 'year', 'month'] as const;

test('representatives section over 55 representatives and 20,000 invoices', async ({ page }) => {
  test.setTimeout(300_000);
  // What listSales asks for: the whole loading window, every invoice with its lines and payments.
  const salesPath = `/api/v1/invoices?start_date=${repMonthKey(loadingWindow().salesFrom)}`;
  const token = await idTokenOf('olivia.owner');
  const fetches: number[] = [];
  let bytes = 0;
  let invoices = 0;
  for (let run = 0; run < 3; run += 1) {
    const started = performance.now();
    const answer = await fetch(`${STAND_IN}${salesPath}`, { headers: { Authorization: `Bearer ${token}` } });
    const body = await answer.arrayBuffer();
    fetches.push(Math.round(performance.now() - started));
    bytes = body.byteLength;
    invoices = (JSON.parse(new TextDecoder().decode(body)) as unknown[]).length;
  }

  await signIn(page, 'olivia.owner');
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.goto('/suite/inventory');
  const nav = page.getByRole('navigation', { name: 'Main' });
  const rows = page.locator('.rep-table tbody tr');
  const opens: number[] = [];
  for (let run = 0; run < 3; run += 1) {
    await nav.getByRole('button', { name: 'Inventory', exact: true }).click();
    await expect(page.getByRole('heading', { level: 1, name: 'Inventory' })).toBeVisible();
    const opened = Date.now();
    await nav.getByRole('button', { name: 'Representatives', exact: true }).click();
    await expect(rows.first()).toBeVisible({ timeout: 120_000 });
    opens.push(Date.now() - opened);
  }
  await page.getByRole('tab', { name: /^All/ }).click();
  // The table draws its first 50 rows, and more as its end comes into view.
  await expect(page.getByRole('tab', { name: /^All/ })).toContainText('55');
  await expect(rows).toHaveCount(50);

  // From the period's change to React's commit of the rows and team figures, timed inside the page.
  const periodTimes = new Map<string, number[]>(PERIODS.map((period) => [period, []]));
  for (let round = 0; round < 3; round += 1) {
    for (const period of PERIODS) {
      const took = await page.evaluate(
        (value) =>
          new Promise<number>((resolve) => {
            const select = document.querySelector<HTMLSelectElement>('.rep-period select');
            const root = document.querySelector('.rep-page');
            if (!select || !root) throw new Error('no period select');
            const observer = new MutationObserver(() => {
              observer.disconnect();
              resolve(performance.now() - started);
            });
            observer.observe(root, { subtree: true, childList: true, characterData: true });
            const started = performance.now();
            select.value = value;
            select.dispatchEvent(new Event('change', { bubbles: true }));
          }),
        period,
      );
      periodTimes.get(period)?.push(Math.round(took));
    }
  }

  console.log(
    [
      'representatives benchmark (55 representatives, 20,000 of their invoices in the workspace, Chromium)',
      `  listSales (GET ${salesPath}): ${(bytes / 1024).toFixed(0)} KiB, ${invoices} invoices, median ${median(fetches)} ms (${fetches.join(', ')} ms)`,
      `  section open to first rows: median ${median(opens)} ms (${opens.join(', ')} ms)`,
      ...PERIODS.map((period) => {
        const times = periodTimes.get(period) ?? [];
        return `  period ${period}: rows and team figures in ${median(times)} ms (median of ${times.join(', ')})`;
      }),
    ].join('\n'),
  );
});
