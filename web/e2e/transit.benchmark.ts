import { expect, test, type Page } from '@playwright/test';
import { apiTraffic as traffic } from './support/apiTraffic';
import { clickToToast } from './support/clickToToast';
import { shellToast } from './support/shellToast';
import { control, signIn } from './support/standIn';

// Prints figures for the transit section at a store with 20,000 movements and 2,000 balances; asserts only that it works.
test.beforeAll(async () => {
  await control('POST', 'reset', { seed: 'large' });
});

test.afterAll(async () => {
  await control('POST', 'reset');
});

const nav = (page: Page, name: string) => page.getByRole('navigation').getByRole('button', { name, exact: true });

test('transit section at a store with 20,000 movements', async ({ page }) => {
  test.setTimeout(300_000);
  await signIn(page, 'olivia.owner');
  await page.getByRole('button', { name: 'Inventory Management', exact: true }).click();
  await expect(page).toHaveURL(/\/suite\/inventory$/);
  await page.waitForLoadState('networkidle');

  const rows = page.locator('.transit-table tbody tr');
  const opens: number[] = [];
  let opened = { requests: 0, bytes: 0 };
  for (let run = 0; run < 3; run++) {
    // The provider loads with the shell, so the figures run from the reload to Transit's first rows.
    opened = await traffic(page, async () => {
      await page.reload();
      await expect(nav(page, 'Transit')).toBeVisible({ timeout: 60_000 });
      const start = Date.now();
      await nav(page, 'Transit').click();
      await expect(rows.first()).toBeVisible({ timeout: 120_000 });
      opens.push(Date.now() - start);
    });
  }

  const moves: number[] = [];
  const answered: number[] = [];
  let lastAnswer = 0;
  page.on('requestfinished', (request) => {
    if (request.url().includes('/api/v1/')) lastAnswer = Date.now();
  });
  const movedToast = shellToast(page, /^Moved 1 unit of /);
  for (let run = 0; run < 3; run++) {
    await rows.first().getByRole('button', { name: 'Back to stock' }).click();
    const dialog = page.getByRole('dialog', { name: 'Move units' });
    const start = Date.now();
    moves.push(await clickToToast(dialog.getByRole('button', { name: /^Move 1 unit$/ }), 'Moved 1 unit of '));
    answered.push(lastAnswer - start);
    await expect(dialog).toBeHidden();
    await expect(movedToast).toHaveCount(0, { timeout: 30_000 });
  }
  const median = (values: number[]) => [...values].sort((a, b) => a - b)[1];
  console.log(
    [
      'transit benchmark (Harbor Main Store: 20,000 movements, 2,000 balances)',
      `  Transit clicked to first rows: median ${median(opens)} ms (${opens.join(', ')} ms)`,
      `  service answers from the reload on: ${opened.requests} requests, ${(opened.bytes / 1024).toFixed(0)} KiB`,
      `  Move (Back to stock) to its toast: median ${median(moves)} ms (${moves.join(', ')} ms)`,
      `    of which until the reload's last answer: median ${median(answered)} ms (${answered.join(', ')} ms)`,
    ].join('\n'),
  );
});
