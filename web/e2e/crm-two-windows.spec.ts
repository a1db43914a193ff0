import { expect, test, type Page } from '@playwright/test';
import { useCrmHarness } from './support/crmFlows';
import { storedKeys } from './support/standIn';

// Two CRM windows of one browser share its storage: neither loses the other's records.
const harness = useCrmHarness();

async function openPipeline(page: Page) {
  await page.goto(harness.url());
  await page.getByRole('navigation', { name: 'CRM' }).getByRole('button', { name: /^Pipeline/ }).click();
  await expect(page.getByRole('button', { name: 'New deal' })).toBeVisible();
}

async function addDeal(page: Page, title: string) {
  await page.getByRole('button', { name: 'New deal' }).click();
  const form = page.getByRole('dialog', { name: 'New deal', exact: true });
  await form.getByLabel('Deal name').fill(title);
  await form.getByLabel('Company').selectOption({ label: 'Kestrel Auto Care' });
  await form.getByLabel('Value (USD)').fill('4500');
  await form.getByRole('button', { name: 'Create deal' }).click();
  await expect(form).toBeHidden();
}

const storedTitles = async (page: Page) => (JSON.parse((await storedKeys(page)).qmh_crm_deals) as { title: string }[]).map((deal) => deal.title);

test('a deal added in each of two windows stays in both and in storage, after a reload too', async ({ context, page }) => {
  await openPipeline(page);
  const other = await context.newPage();
  await openPipeline(other);

  await addDeal(page, 'North yard racking');
  await expect(other.getByText('North yard racking')).toBeVisible();
  await addDeal(other, 'South dock lighting');
  await expect(page.getByText('South dock lighting')).toBeVisible();
  await expect(page.getByText('North yard racking')).toBeVisible();
  expect(await storedTitles(page)).toEqual(expect.arrayContaining(['North yard racking', 'South dock lighting']));

  await page.reload();
  await page.getByRole('navigation', { name: 'CRM' }).getByRole('button', { name: /^Pipeline/ }).click();
  await expect(page.getByText('North yard racking')).toBeVisible();
  await expect(page.getByText('South dock lighting')).toBeVisible();
});
