import { expect, test } from '@playwright/test';
import { idTokenOf } from './support/idTokenOf';
import { control, signIn, STAND_IN } from './support/standIn';

// Prints figures for the customers section over 2,000 customers and 20,000 invoices; asserts only that it works.
test.beforeAll(async () => {
  await control('POST', 'reset', { seed: 'large' });
});

test.afterAll(async () => {
  await control('POST', 'reset');
});

test('customers section over 2,000 customers and 20,000 invoices', async ({ page }) => {
  test.setTimeout(180_000);
  await signIn(page, 'olivia.owner');
  await page.getByRole('button', { name: 'Inventory Management', exact: true }).click();
  await expect(page).toHaveURL(/\/suite\/inventory$/);
  await page.waitForLoadState('networkidle');

  const rows = page.locator('.cus-table tbody tr');
  const timings: number[] = [];
  for (let run = 0; run < 3; run++) {
    await page.getByRole('navigation').getByRole('button', { name: 'Inventory', exact: true }).click();
    await expect(page.getByRole('heading', { level: 1, name: 'Inventory' })).toBeVisible();
    const opened = Date.now();
    await page.getByRole('navigation').getByRole('button', { name: 'Customers', exact: true }).click();
    await expect(rows.first()).toBeVisible({ timeout: 60_000 });
    timings.push(Date.now() - opened);
  }
  await expect(page.getByText('Showing 1–10 of 2009')).toBeVisible();
  // The counts came with the list: the most invoiced customers have ten each.
  await page.getByRole('combobox', { name: 'Sort' }).selectOption('invoices');
  await expect(rows.first().locator('.cus-num')).toHaveText('10');
  const sorted = [...timings].sort((a, b) => a - b);
  const token = await idTokenOf('olivia.owner');
  const bytes = new Map<string, number>();
  for (const path of ['/api/v1/customers', '/api/v1/invoices']) {
    const answer = await fetch(`${STAND_IN}${path}`, { headers: { Authorization: `Bearer ${token}` } });
    bytes.set(path, (await answer.arrayBuffer()).byteLength);
  }
  const kib = (path: string) => ((bytes.get(path) ?? 0) / 1024).toFixed(0);
  console.log(
    [
      'customers benchmark (2,009 customers, 20,007 invoices in the workspace)',
      `  open to first rows: median ${sorted[1]} ms (${timings.join(', ')} ms)`,
      `  GET /api/v1/customers: ${kib('/api/v1/customers')} KiB`,
      `  GET /api/v1/invoices (every invoice, for the counts): ${kib('/api/v1/invoices')} KiB`,
    ].join('\n'),
  );
});
