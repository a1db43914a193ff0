import { expect, test } from '@playwright/test';
import { control, signIn } from './support/standIn';
import { standInRest } from './support/standInRest';

// Prints figures for a count of 5,000 serial units (the large seed's power tools at Main) and for the
// stock trail over 50,000 movements; asserts only that it works.
const MAIN = '5eed0000-0000-4000-8000-00000000c001';

test.beforeAll(async () => {
  await control('POST', 'reset', { seed: 'large' });
});

test.afterAll(async () => {
  await control('POST', 'reset');
});

/** In the page: from the Enter key to the notice naming the code, without the test runner's polling. */
function noticeAfterEnter(code: string): Promise<number> {
  return new Promise((resolve) => {
    let pressed = 0;
    document.addEventListener('keydown', () => (pressed = performance.now()), { once: true, capture: true });
    const observer = new MutationObserver(() => {
      if (!document.querySelector('.audit-scan-notice')?.textContent?.includes(code)) return;
      observer.disconnect();
      resolve(Math.round(performance.now() - pressed));
    });
    observer.observe(document.body, { subtree: true, childList: true, characterData: true });
  });
}

interface Record {
  id: string;
  audit_number: string;
  expected_units: Array<{ store_serial: string }>;
}

test('a 5,000-unit count and the trail over 50,000 movements', async ({ page }) => {
  test.setTimeout(240_000);
  const api = await standInRest('olivia.owner', 'harbor-goods');
  let started = Date.now();
  const record = (await api('POST', '/api/v1/audits', { scope: 'category', category: 'Power tools', location_id: MAIN, seed_from_inventory: true })) as Record;
  const startMs = Date.now() - started;
  expect(record.expected_units).toHaveLength(5000);
  const scanBytes: number[] = [];
  const scanMs: number[] = [];
  for (const unit of record.expected_units.slice(0, 10)) {
    started = Date.now();
    const answer = await api('POST', `/api/v1/audits/${record.id}/submit-scan`, { code: unit.store_serial });
    scanMs.push(Date.now() - started);
    scanBytes.push(JSON.stringify(answer).length);
  }

  console.log(JSON.stringify({ startMs, scanAnswerBytes: scanBytes[0], restScanMs: scanMs }));

  await page.setViewportSize({ width: 1280, height: 800 });
  await signIn(page, 'olivia.owner');
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.goto('/suite/inventory');
  const trailOpened = Date.now();
  await page.getByRole('navigation', { name: 'Main' }).getByRole('button', { name: 'Audit', exact: true }).click();
  await expect(page.locator('.audit-table tbody tr').first()).toBeVisible({ timeout: 120_000 });
  const trailFirstMs = Date.now() - trailOpened;
  const older = Date.now();
  await page.getByRole('button', { name: 'Load older changes' }).click();
  await expect(page.getByText(/\(latest 400 of/)).toBeVisible({ timeout: 60_000 });
  const olderMs = Date.now() - older;

  await page.getByRole('button', { name: new RegExp(`^${record.audit_number}`) }).click({ timeout: 120_000 });
  const scan = page.getByLabel('Scan or type a serial, SKU or barcode');
  const dialogScanMs: number[] = [];
  const inPageScanMs: number[] = [];
  for (const unit of record.expected_units.slice(10, 15)) {
    await scan.fill(unit.store_serial);
    const shown = page.evaluate(noticeAfterEnter, unit.store_serial);
    const sent = Date.now();
    await scan.press('Enter');
    // A CSS locator: a role query over a table of 1,800 lines would itself take seconds.
    await expect(page.locator('.audit-scan-notice').filter({ hasText: unit.store_serial })).toBeVisible({ timeout: 60_000 });
    dialogScanMs.push(Date.now() - sent);
    inPageScanMs.push(await shown);
  }
  const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
  console.log(
    JSON.stringify(
      {
        startMs,
        scanAnswerBytes: median(scanBytes),
        restScanMedianMs: median(scanMs),
        dialogScanMedianMs: median(dialogScanMs),
        dialogScanInPageMedianMs: median(inPageScanMs),
        trailFirstLoadMs: trailFirstMs,
        loadOlderMs: olderMs,
      },
      null,
      2,
    ),
  );
});
