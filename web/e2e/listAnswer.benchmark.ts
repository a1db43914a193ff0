import { expect, test } from '@playwright/test';
import { control, signIn } from './support/standIn';
import { RECORD_LIST_REQUEST, TIME_LIST_ANSWER } from './support/listAnswerTiming.mjs';

// Prints how long every invoice of the large store's workspace as the representatives read it (their activity, about 8 MiB of JSON) takes in Chromium from the request to
// its whole body and to its parsed JSON, sent again as the app sent it: the figure the host's road is held to
// (host-e2e/listAnswer.bench.mjs). Asserts only that the list arrives.
test.beforeAll(async () => {
  await control('POST', 'reset', { seed: 'large', large_domains: ['invoices'] });
});

test.afterAll(async () => {
  await control('POST', 'reset');
});

const RUNS = 3;
const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

test('the invoice list of the large store in Chromium', async ({ page }) => {
  test.setTimeout(300_000);
  await page.addInitScript(RECORD_LIST_REQUEST, '/api/v1/invoices(\\?view=activity)?$');
  await signIn(page, 'olivia.owner');
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.goto('/suite/inventory');
  await page.getByRole('navigation', { name: 'Main' }).getByRole('button', { name: 'Representatives', exact: true }).click();
  await expect(page.locator('.rep-table tbody tr').first()).toBeVisible({ timeout: 120_000 });
  await page.waitForLoadState('networkidle');

  type Timing = { url?: string; figures?: Array<{ head: number; body: number; parsed: number; chars: number; encoding: string | null }>; error?: string };
  const result: Timing = await page.evaluate(`new Promise((done) => (${TIME_LIST_ANSWER.toString()})(${RUNS}, done))`);
  expect(result.error).toBeUndefined();
  const figures = result.figures!;
  const ms = (key: 'head' | 'body' | 'parsed') => median(figures.map((run) => run[key])).toFixed(0);
  console.log(`Invoice list in Chromium, ${(figures[0].chars / 1024 / 1024).toFixed(1)} MiB of JSON (${figures[0].encoding ?? 'identity'}), median of ${RUNS}: head ${ms('head')} ms, body ${ms('body')} ms, parsed ${ms('parsed')} ms (${result.url})`);
});
