import { expect, test, type Locator, type Page } from '@playwright/test';
import { CRM_SHOTS as SHOTS, openCrmSignedIn, requestsOnceSettled, useCrmHarness } from './support/crmFlows';
import { storedKeys } from './support/standIn';

// The CRM's five sections over the demo data; everything stays in this computer's storage.
const harness = useCrmHarness();

const section = (page: Page, name: string) => page.getByRole('navigation', { name: 'CRM' }).getByRole('button', { name: new RegExp(`^${name}`) });
const column = (page: Page, stage: string) => page.getByRole('region', { name: stage, exact: true });
const pill = (page: Page) => page.locator('.crm-count-pill');

/** A pointer drag in steps, as a hand makes it: the browser starts its drag only once the pointer has moved. */
async function dragOnto(page: Page, source: Locator, target: Locator) {
  const from = (await source.boundingBox())!;
  const to = (await target.boundingBox())!;
  await page.mouse.move(from.x + 20, from.y + 20);
  await page.mouse.down();
  await page.mouse.move(from.x + 40, from.y + 40, { steps: 5 });
  await page.mouse.move(to.x + to.width / 2, to.y + to.height / 2, { steps: 10 });
  await page.mouse.up();
}

interface Run {
  shots: string;
  dark: boolean;
}

/** A Negotiation card dropped on Won is won, and the overview counts it no more. */
async function boardDrag(page: Page, { shots }: Run) {
  await expect(page.getByText('$325,800')).toBeVisible();
  await expect(page.getByText('9 active deals')).toBeVisible();
  await expect(page.getByText('$141,930')).toBeVisible();
  if (SHOTS) await page.screenshot({ path: `${SHOTS}/crm-overview-${shots}.png`, fullPage: true });

  await section(page, 'Pipeline').click();
  await expect(column(page, 'Won').locator('.crm-board-head')).toContainText('$52.5K · 100%');
  if (SHOTS) await page.screenshot({ path: `${SHOTS}/crm-board-${shots}.png` });
  const closeBefore = (JSON.parse((await storedKeys(page)).qmh_crm_deals) as { id: string; expectedClose: string }[]).find((deal) => deal.id === 'DL-3011')!.expectedClose;
  await dragOnto(page, column(page, 'Negotiation').getByRole('article', { name: /^Loyalty program integration/ }), column(page, 'Won'));
  await expect(column(page, 'Won').getByRole('article', { name: /^Loyalty program integration/ })).toBeVisible();
  await expect(column(page, 'Won').locator('.crm-board-head')).toContainText('$73.5K · 100%');
  await expect(column(page, 'Negotiation').locator('.crm-board-head')).toContainText('$48.5K · 80%');
  await expect(section(page, 'Pipeline')).toHaveText(/8$/);
  const moved = (JSON.parse((await storedKeys(page)).qmh_crm_deals) as { id: string; stage: string; expectedClose: string }[]).find((deal) => deal.id === 'DL-3011')!;
  expect([moved.stage, moved.expectedClose]).toEqual(['Won', closeBefore]);

  await section(page, 'Overview').click();
  await expect(page.getByText('$304,800')).toBeVisible();
  await expect(page.getByText('8 active deals')).toBeVisible();
}

/** A column’s "Add deal" starts at its stage, and its date picker opens upward in the CRM’s colours. */
async function addDealAtStage(page: Page, { dark }: Run) {
  await section(page, 'Pipeline').click();
  await column(page, 'Proposal').getByRole('button', { name: 'Add deal' }).click();
  const dealForm = page.getByRole('dialog', { name: 'New deal' });
  await expect(dealForm.getByLabel('Stage')).toHaveValue('Proposal');
  // Near the window's bottom the picker opens upward, in the CRM's colours although it lies outside the CRM.
  const trigger = dealForm.getByRole('button', { name: 'Expected close' });
  await trigger.click();
  const picker = page.getByRole('dialog', { name: 'Choose date' });
  await expect(picker).toBeVisible();
  await expect.poll(async () => (await picker.boundingBox())!.y + (await picker.boundingBox())!.height).toBeLessThan((await trigger.boundingBox())!.y);
  await expect(picker).toHaveCSS('background-color', dark ? 'rgb(18, 40, 59)' : 'rgb(255, 255, 255)');
  await page.keyboard.press('Escape');
  await expect(picker).toBeHidden();
  await expect(dealForm).toBeVisible();
  await page.keyboard.press('Escape');
  await expect(dealForm).toBeHidden();
}

/** "Open only" drops the closed columns while the pill still counts every match; the list keeps its view. */
async function openOnly(page: Page) {
  await section(page, 'Pipeline').click();
  await page.getByLabel('Stages').selectOption('Open only');
  await expect(column(page, 'Won')).toHaveCount(0);
  await expect(pill(page)).toHaveText('13 deals');
  await page.getByRole('tab', { name: 'List' }).click();
  await expect(page.getByLabel('Stages')).toHaveCount(0);
  await page.getByPlaceholder('Search deal or company').fill('kestrel');
  await expect(pill(page)).toHaveText('2 deals');
  await page.getByRole('button', { name: 'Clear filters' }).click();
  await expect(pill(page)).toHaveText('13 deals');
  await expect(page.getByRole('tab', { name: 'List' })).toHaveAttribute('aria-selected', 'true');
}

/** In Contacts, "Clear filters" takes the tab back to all contacts. */
async function contactsClearFilters(page: Page, { shots }: Run) {
  await section(page, 'Contacts').click();
  await page.getByRole('tab', { name: /^Leads/ }).click();
  await expect(pill(page)).toHaveText('3 contacts');
  await page.getByPlaceholder('Search name, email, company').fill('tallgrass');
  await expect(page.getByRole('tab', { name: /^All contacts/ })).toHaveText(/2$/);
  await page.getByRole('button', { name: 'Clear filters' }).click();
  await expect(page.getByRole('tab', { name: /^All contacts/ })).toHaveAttribute('aria-selected', 'true');
  await expect(pill(page)).toHaveText('12 contacts');
  if (SHOTS) await page.screenshot({ path: `${SHOTS}/crm-contacts-${shots}.png` });
}

/** A new company’s new industry takes its sorted place among the choices. */
async function companyIndustry(page: Page, { shots }: Run) {
  await section(page, 'Companies').click();
  await page.getByRole('button', { name: 'New company' }).click();
  const form = page.getByRole('dialog', { name: 'New company' });
  await form.getByLabel('Company name').fill('Bayside Marine');
  await form.getByLabel('Industry').fill('Boat repair');
  await form.getByRole('button', { name: 'Create company' }).click();
  await expect(page.getByLabel('Industry').locator('option')).toHaveText([
    'All industries',
    'Auto service',
    'Boat repair',
    'Car dealership',
    'Construction',
    'Fleet services',
    'Hardware retail',
    'Logistics',
    'Manufacturing',
    'Retail chain',
  ]);
  await expect(page.getByRole('article', { name: 'Bayside Marine' })).toContainText('0 contacts · 0 employees');
  if (SHOTS) await page.screenshot({ path: `${SHOTS}/crm-companies-${shots}.png` });
}

/** Activities open on Today, a tick moves one to Completed, and no email is due today. */
async function activitiesToday(page: Page, { shots }: Run) {
  await section(page, 'Activities').click();
  await expect(page.getByRole('tab', { name: /^Today/ })).toHaveAttribute('aria-selected', 'true');
  await page.getByRole('checkbox', { name: 'Mark "Finance team demo" as done' }).click();
  await expect(page.getByRole('checkbox', { name: 'Mark "Finance team demo" as done' })).toHaveCount(0);
  await page.getByRole('tab', { name: /^Completed/ }).click();
  await expect(page.getByRole('checkbox', { name: 'Mark "Finance team demo" as not done' })).toBeChecked();
  if (SHOTS) await page.screenshot({ path: `${SHOTS}/crm-activities-${shots}.png` });
  await page.getByRole('tab', { name: /^Today/ }).click();
  await page.getByLabel('Type').selectOption('Email');
  await expect(page.getByText('No today activities')).toBeVisible();
}

const WORKFLOWS = [
  ['a Negotiation card dropped on Won is won, and the overview counts it no more', boardDrag],
  ['a column’s "Add deal" starts at its stage, and its date picker opens upward in the CRM’s colours', addDealAtStage],
  ['"Open only" drops the closed columns while the pill still counts every match; the list keeps its view', openOnly],
  ['in Contacts, "Clear filters" takes the tab back to all contacts', contactsClearFilters],
  ['a new company’s new industry takes its sorted place among the choices', companyIndustry],
  ['Activities open on Today, a tick moves one to Completed, and no email is due today', activitiesToday],
] as const;

test.describe('on the harness', () => {
  for (const [title, workflow] of WORKFLOWS) {
    test(title, async ({ page }) => {
      await page.goto(harness.url());
      const requests = await requestsOnceSettled(page);
      await workflow(page, { shots: 'harness', dark: false });
      expect(requests).toEqual([]);
    });
  }
});

// The same workflows in one run: a Spanish interface and the dark theme change nothing in the sections, and one
// sign-in for them all keeps the run short.
test('signed in with the interface in Spanish and the dark theme, the sections stay English', async ({ page }) => {
  await openCrmSignedIn(page, 'es', 'dark');
  const requests = await requestsOnceSettled(page);
  for (const [, workflow] of WORKFLOWS) await workflow(page, { shots: 'es-dark', dark: true });
  expect(requests).toEqual([]);
});
