import { expect, test } from '@playwright/test';
import { control, signIn } from './support/standIn';
import { standInRest } from './support/standInRest';

// Prints figures for the returns section at a store with 2,000 returns and 5,000 invoices: opening it to the
// first rows, one keystroke in the wizard's invoice search to its list, and the bytes loaded; asserts only
// that it works.
test.beforeAll(async () => {
  await control('POST', 'reset', { seed: 'large' });
});

test.afterAll(async () => {
  await control('POST', 'reset');
});

type Times = { __clickedAt?: number; __firstRowAt?: number; __keyAt?: number; __listAt?: number };

test('returns section over 2,000 returns and 5,000 invoices', async ({ page }) => {
  test.setTimeout(180_000);
  await signIn(page, 'olivia.owner');
  await page.getByRole('button', { name: 'Inventory Management', exact: true }).click();
  await expect(page).toHaveURL(/\/suite\/inventory$/);
  await page.waitForLoadState('networkidle');

  const reads = new Map<string, string>();
  page.on('requestfinished', (request) => {
    const url = new URL(request.url());
    if (request.method() === 'GET' && url.pathname.startsWith('/api/v1/')) reads.set(`${url.pathname}${url.search}`, url.pathname);
  });

  // Timed in the page: a role query over two thousand rows would itself take seconds.
  await page.evaluate(() => {
    const times = window as unknown as Times;
    document.addEventListener('click', () => (times.__clickedAt ??= performance.now()), { capture: true, once: true });
    const watch = () => {
      if (document.querySelector('.ret-table tbody tr')) times.__firstRowAt = performance.now();
      else requestAnimationFrame(watch);
    };
    requestAnimationFrame(watch);
  });
  await page.getByRole('navigation').getByRole('button', { name: 'Returns', exact: true }).click();
  await expect(page.locator('.ret-table tbody tr').first()).toBeVisible({ timeout: 60_000 });
  const firstRowsMs = await page.evaluate(() => Math.round((window as unknown as Required<Times>).__firstRowAt - (window as unknown as Required<Times>).__clickedAt));
  await expect(page.locator('.ret-result-count')).toContainText(/2,?0\d\d returns/, { timeout: 60_000 });
  await page.waitForLoadState('networkidle');

  await page.getByRole('button', { name: 'New return' }).first().click();
  const search = page.getByRole('dialog', { name: 'New return' }).getByRole('searchbox', { name: 'Search invoices' });
  await search.fill('INV-2026-00');
  await expect(page.locator('.ret-invoice-picker li').first()).toBeVisible();
  await page.evaluate(() => {
    const times = window as unknown as Times;
    const picker = document.querySelector('.ret-step');
    document.addEventListener('keydown', () => (times.__keyAt = performance.now()), { capture: true, once: true });
    new MutationObserver((_, observer) => {
      times.__listAt = performance.now();
      observer.disconnect();
    }).observe(picker!, { childList: true, subtree: true, characterData: true });
  });
  await search.press('4');
  await expect.poll(() => page.evaluate(() => (window as unknown as Times).__listAt ?? 0)).toBeGreaterThan(0);
  const keystrokeMs = await page.evaluate(() => {
    const times = window as unknown as Required<Times>;
    return Math.round((times.__listAt - times.__keyAt) * 10) / 10;
  });

  const api = await standInRest('olivia.owner', 'harbor-goods');
  const sizes = new Map<string, number>();
  for (const [request, path] of reads) sizes.set(path, (sizes.get(path) ?? 0) + JSON.stringify(await api('GET', request)).length);
  const mib = (bytes: number) => `${(bytes / 1024 / 1024).toFixed(2)} MiB`;

  console.log(
    [
      'returns benchmark (Harbor Main Store: 2,000 returns, 5,000 invoices, 10,000 products)',
      `  open to first rows: ${firstRowsMs} ms`,
      `  keystroke in the wizard's invoice search to its list: ${keystrokeMs} ms`,
      `  reads after opening: ${[...reads.keys()].join(', ')}`,
      ...[...sizes].map(([path, bytes]) => `  ${path}: ${mib(bytes)}`),
    ].join('\n'),
  );
});
