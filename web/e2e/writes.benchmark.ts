import { expect, test, type Locator, type Page } from '@playwright/test';
import { apiTraffic } from './support/apiTraffic';
import { clickToToast } from './support/clickToToast';
import { shellToast } from './support/shellToast';
import { control, signIn } from './support/standIn';

// Prints, at the large store (5,000 invoices, 2,000 returns, every customer's invoices), the time from the click
// that writes to its toast, and the service's answers from that click until the page is quiet: a payment, a
// return's step and a customer marked inactive, three of each. Asserts only that each write shows its toast.
test.beforeAll(async () => {
  await control('POST', 'reset', { seed: 'large' });
});

test.afterAll(async () => {
  await control('POST', 'reset');
});

test.use({ viewport: { width: 1280, height: 800 } });

const RUNS = 3;
const section = (page: Page, name: string) => page.getByRole('navigation', { name: 'Main' }).getByRole('button', { name, exact: true });

/** Opens the section and waits until what it reads has been answered, so a write's figures hold only the write's. */
async function openSection(page: Page, name: string, rows: string) {
  await apiTraffic(page, async () => {
    await section(page, name).click();
    await expect(page.locator(rows).first()).toBeVisible({ timeout: 120_000 });
  });
}

/** Click → toast (timed in the page), and what the service answered until the page went quiet. */
async function timeWrite(page: Page, button: Locator, toast: string) {
  let ms = 0;
  const traffic = await apiTraffic(page, async () => {
    ms = await clickToToast(button, toast);
  });
  await expect(shellToast(page, toast)).toHaveCount(0, { timeout: 30_000 });
  return { ms, ...traffic };
}

type Timing = Awaited<ReturnType<typeof timeWrite>>;

const WRITES: Array<{ name: string; section: string; rows: string; run: (page: Page) => Promise<Timing> }> = [
  {
    name: 'a payment',
    section: 'Invoices',
    rows: '.inv-table tbody tr',
    run: async (page) => {
      await page.getByRole('button', { name: /^Record a payment on / }).first().click();
      const dialog = page.getByRole('dialog', { name: 'Record payment' });
      await dialog.getByRole('spinbutton', { name: 'Amount (USD)' }).fill('1');
      const timing = await timeWrite(page, dialog.getByRole('button', { name: 'Record $1.00' }), 'Recorded $1.00 on ');
      await expect(dialog).toBeHidden();
      return timing;
    },
  },
  {
    name: 'a return’s step',
    section: 'Returns',
    rows: '.ret-table tbody tr',
    run: async (page) => {
      await page.getByRole('tab', { name: /^Received/ }).click();
      const row = page.locator('.ret-table tbody tr').first();
      const number = (await row.locator('strong.mono').textContent()) ?? '';
      await row.click();
      const drawer = page.getByRole('dialog', { name: 'Return details' });
      const timing = await timeWrite(page, drawer.getByRole('button', { name: 'Start inspection', exact: true }), number);
      await drawer.getByRole('button', { name: /^Close/ }).click();
      return timing;
    },
  },
  {
    name: 'a customer marked inactive',
    section: 'Customers',
    rows: '.cus-table tbody tr',
    run: async (page) => {
      await page.locator('.cus-table tbody tr').first().click();
      const drawer = page.getByRole('dialog', { name: 'Customer details' });
      const timing = await timeWrite(page, drawer.getByRole('button', { name: 'Mark as inactive' }), 'is now inactive.');
      await drawer.getByRole('button', { name: 'Reactivate customer' }).click();
      await expect(shellToast(page, /is now active\.$/)).toBeVisible();
      await drawer.getByRole('button', { name: 'Close customer details' }).click();
      return timing;
    },
  },
];

const KiB = (bytes: number) => (bytes / 1024).toFixed(1);
const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

test('three writes at the large store, click to toast', async ({ page }) => {
  test.setTimeout(600_000);
  await signIn(page, 'olivia.owner');
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.goto('/suite/inventory');
  await openSection(page, 'Inventory', '.inventory-table tbody tr');

  const lines = ['| write | click → toast, median | runs | answers after the click |', '|---|---|---|---|'];
  for (const write of WRITES) {
    await openSection(page, write.section, write.rows);
    const runs: Timing[] = [];
    for (let run = 0; run < RUNS; run++) runs.push(await write.run(page));
    const answers = runs.map((run) => `${run.requests} (${KiB(run.bytes)} KiB: ${[...new Set(run.paths)].join(', ')})`).join('; ');
    lines.push(`| ${write.name} | ${median(runs.map((run) => run.ms))} ms | ${runs.map((run) => run.ms).join(', ')} ms | ${answers} |`);
  }
  console.log(lines.join('\n'));
});
