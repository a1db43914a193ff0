import { expect, test } from '@playwright/test';
import { control, signIn } from './support/standIn';

// Prints figures for the invoices section over 5,000 invoices in one store; asserts only that it works.
test.beforeAll(async () => {
  await control('POST', 'reset', { seed: 'large' });
});

test.afterAll(async () => {
  await control('POST', 'reset');
});

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

test('invoices section over 5,000 invoices', async ({ page }) => {
  test.setTimeout(300_000);
  await signIn(page, 'olivia.owner');
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.goto('/suite/inventory');
  const nav = page.getByRole('navigation', { name: 'Main' });
  const rows = page.locator('.inv-table tbody tr');
  const count = page.locator('.inv-result-count');

  const opens: number[] = [];
  for (let run = 0; run < 3; run += 1) {
    await nav.getByRole('button', { name: 'Inventory', exact: true }).click();
    await expect(page.getByRole('heading', { level: 1, name: 'Inventory' })).toBeVisible();
    const opened = Date.now();
    await nav.getByRole('button', { name: 'Invoices', exact: true }).click();
    await expect(rows.first()).toBeVisible({ timeout: 60_000 });
    opens.push(Date.now() - opened);
  }
  await expect(rows).toHaveCount(10);
  const all = await count.textContent();

  const search = page.getByRole('searchbox', { name: 'Search invoices' });
  const keystrokes: number[] = [];
  // From the full list, one key that narrows it (only one customer has a "q"; none has a "z" or "j").
  for (const key of ['q', 'z', 'j']) {
    await search.fill('');
    await expect(count).toHaveText(all ?? '');
    const typed = Date.now();
    await search.press(key);
    await expect(count).not.toHaveText(all ?? '', { timeout: 30_000 });
    keystrokes.push(Date.now() - typed);
  }
  await search.fill('');

  const tabs: number[] = [];
  for (const name of [/^Paid/, /^Draft/, /^Overdue/, /^All invoices/]) {
    const before = await count.textContent();
    const clicked = Date.now();
    await page.getByRole('tab', { name }).click();
    await expect(count).not.toHaveText(before ?? '', { timeout: 30_000 });
    tabs.push(Date.now() - clicked);
  }

  console.log(
    [
      'invoices benchmark (5,000 invoices in one store, Chromium)',
      `  open to first rows: ${median(opens)} ms (median of ${opens.join(', ')})`,
      `  one keystroke in the search to updated rows: ${median(keystrokes)} ms (median of ${keystrokes.join(', ')})`,
      `  tab click to its rows: ${median(tabs)} ms (median of ${tabs.join(', ')})`,
      `  result count of all: ${all}`,
    ].join('\n'),
  );
});

test('invoice form over 10,000 products', async ({ page }) => {
  test.setTimeout(300_000);
  await signIn(page, 'olivia.owner');
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.goto('/suite/inventory');
  const nav = page.getByRole('navigation', { name: 'Main' });
  const newInvoice = page.getByRole('button', { name: 'New invoice', exact: true }).first();
  const options = page.getByRole('listbox').getByRole('option');

  const opens: number[] = [];
  for (let run = 0; run < 3; run += 1) {
    await nav.getByRole('button', { name: 'Inventory', exact: true }).click();
    await expect(page.getByRole('heading', { level: 1, name: 'Inventory' })).toBeVisible();
    const opened = Date.now();
    await nav.getByRole('button', { name: 'Invoices', exact: true }).click();
    await newInvoice.click({ timeout: 60_000 });
    const picker = page.getByRole('dialog', { name: 'New invoice' }).getByRole('combobox', { name: 'Product' });
    // Usable: the picker lists products once it is opened; it is reopened until the store's list is in.
    await expect(async () => {
      await picker.click();
      await expect(options.first()).toBeVisible({ timeout: 500 });
    }).toPass({ timeout: 120_000 });
    opens.push(Date.now() - opened);
    await page.keyboard.press('Escape');
    await page.getByRole('dialog', { name: 'New invoice' }).getByRole('button', { name: 'Close' }).click();
  }

  await newInvoice.click();
  const picker = page.getByRole('dialog', { name: 'New invoice' }).getByRole('combobox', { name: 'Product' });
  const keystrokes: number[] = [];
  for (const text of ['dr', 'ha', 'zz']) {
    await picker.click();
    await picker.fill('');
    const list = page.getByRole('listbox');
    const before = await list.textContent();
    const typed = Date.now();
    await picker.pressSequentially(text);
    await expect(list).not.toHaveText(before ?? '', { timeout: 30_000 });
    keystrokes.push(Date.now() - typed);
  }

  console.log(
    [
      'invoice form benchmark (10,000 products in one store, Chromium)',
      `  section open and New invoice to a product picker with options: ${median(opens)} ms (median of ${opens.join(', ')})`,
      `  typing two letters in the picker to its options: ${median(keystrokes)} ms (median of ${keystrokes.join(', ')})`,
    ].join('\n'),
  );
});
