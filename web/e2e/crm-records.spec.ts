import { expect, test, type Page } from '@playwright/test';
import { CRM_SHOTS as SHOTS, openCrmSignedIn, requestsOnceSettled, useCrmHarness } from './support/crmFlows';
import { storedKeys } from './support/standIn';

// The CRM's forms and record views, reached from the shell's notifications; everything stays in storage.
const harness = useCrmHarness();

type Deal = { id: string; title: string; stage: string; expectedClose: string; contactId: string; companyId: string; value: number };
type Activity = { id: string; subject: string; done: boolean; dealId?: string; contactId?: string };
const storedList = async <T>(page: Page, list: string) => JSON.parse((await storedKeys(page))[`qmh_crm_${list}`]) as T[];
const dialog = (page: Page, name: string) => page.getByRole('dialog', { name, exact: true });

async function openTireDeal(page: Page) {
  await page.getByRole('button', { name: /^Notifications/ }).click();
  await page.getByRole('button', { name: /closes in 6 days/ }).click();
  return dialog(page, 'Annual tire supply contract');
}

/** A deal of Brightline Hardware, whose contacts it leaves open, added from the company's drawer. */
async function addCompanyDeal(page: Page, title: string, value: string) {
  await (await openTireDeal(page)).getByRole('button', { name: 'Brightline Hardware' }).click();
  await dialog(page, 'Brightline Hardware').getByRole('button', { name: 'Add deal' }).click();
  const form = dialog(page, 'New deal');
  await form.getByLabel('Deal name').fill(title);
  await form.getByLabel('Value (USD)').fill(value);
  await form.getByRole('button', { name: 'Create deal' }).click();
  await expect(form).toBeHidden();
}

/** Won, then reopened: every stage change leaves the close date alone. */
async function stagesKeepCloseDate(page: Page, shots: string) {
  const deal = await openTireDeal(page);
  if (SHOTS) await page.screenshot({ path: `${SHOTS}/crm-deal-${shots}.png` });
  const closeBefore = (await storedList<Deal>(page, 'deals'))[0].expectedClose;
  await deal.getByRole('button', { name: 'Mark won' }).click();
  await expect(deal.getByText('Won', { exact: true })).toBeVisible();
  await deal.getByRole('group', { name: 'Deal stage' }).getByRole('button', { name: 'New' }).click();
  await deal.getByRole('button', { name: 'Mark lost' }).click();
  await deal.getByRole('button', { name: 'Reopen deal' }).click();
  const [tire] = await storedList<Deal>(page, 'deals');
  expect([tire.stage, tire.expectedClose]).toEqual(['Negotiation', closeBefore]);
  await page.keyboard.press('Escape');
  await expect(deal).toBeHidden();
}

/** The drawer's "Add deal" starts at its contact; the browser refuses a value off the 100 step. */
async function contactDrawerAddsDeal(page: Page, shots: string) {
  await (await openTireDeal(page)).getByRole('button', { name: 'Marcus Reyes' }).click();
  const drawer = dialog(page, 'Marcus Reyes');
  await drawer.getByRole('button', { name: 'Add deal' }).click();
  const form = dialog(page, 'New deal');
  await expect(form.getByLabel('Primary contact')).toHaveValue('CT-2002');
  await form.getByLabel('Company').selectOption({ label: 'Kestrel Auto Care' });
  await expect(form.getByLabel('Primary contact')).toHaveValue('');
  await form.getByLabel('Company').selectOption({ label: 'Brightline Hardware' });
  await expect(form.getByLabel('Primary contact')).toHaveValue('CT-2002');
  const inThirty = await page.evaluate(() => {
    const day = new Date();
    day.setDate(day.getDate() + 30);
    return day.toLocaleDateString('en-US', { month: 'short', day: 'numeric', year: 'numeric' });
  });
  await expect(form.getByRole('button', { name: 'Expected close' })).toHaveText(inThirty);
  await form.getByLabel('Deal name').fill('  Spring restock  ');
  await form.getByLabel('Value (USD)').fill('12345');
  await form.getByRole('button', { name: 'Create deal' }).click();
  expect(await form.getByLabel('Value (USD)').evaluate((input: HTMLInputElement) => input.validity.stepMismatch)).toBe(true);
  await expect(form).toBeVisible();
  await form.getByLabel('Value (USD)').fill('12300');
  if (SHOTS) await page.screenshot({ path: `${SHOTS}/crm-deal-form-${shots}.png` });

  // The picker first, then the form, then the drawer: one Escape each.
  await form.getByRole('button', { name: 'Expected close' }).click();
  await expect(page.getByRole('dialog', { name: 'Choose date' })).toBeVisible();
  await page.keyboard.press('Escape');
  await expect(page.getByRole('dialog', { name: 'Choose date' })).toBeHidden();
  await expect(form).toBeVisible();
  await form.getByRole('button', { name: 'Create deal' }).click();
  await expect(form).toBeHidden();
  await expect(drawer.getByRole('button', { name: /Spring restock/ })).toBeVisible();
  if (SHOTS) await page.screenshot({ path: `${SHOTS}/crm-contact-drawer-${shots}.png` });
  await page.keyboard.press('Escape');
  await expect(drawer).toBeHidden();
  const [created] = await storedList<Deal>(page, 'deals');
  expect([created.title, created.value, created.contactId]).toEqual(['Spring restock', 12300, 'CT-2002']);
}

/** An activity already done lands in the drawer's timeline struck through, below the later ones. */
async function doneActivityInTimeline(page: Page) {
  await (await openTireDeal(page)).getByRole('button', { name: 'Marcus Reyes' }).click();
  const drawer = dialog(page, 'Marcus Reyes');
  await drawer.getByRole('button', { name: 'Log activity' }).click();
  const activityForm = dialog(page, 'Log activity');
  await activityForm.getByLabel('Subject').fill('Walk through the terms');
  await activityForm.getByLabel('Time').fill('08:15');
  await activityForm.getByLabel('Already completed').check();
  await activityForm.getByRole('button', { name: 'Save activity' }).click();
  await expect(activityForm).toBeHidden();
  const timeline = drawer.getByRole('region', { name: 'Timeline' }).getByRole('listitem');
  await expect(timeline.last()).toContainText('Walk through the terms');
  await expect(timeline.last().locator('.crm-timeline-subject')).toHaveCSS('text-decoration-line', 'line-through');
  await page.keyboard.press('Escape');
  await expect(drawer).toBeHidden();
  expect((await storedList<Activity>(page, 'activities'))[0]).toMatchObject({ subject: 'Walk through the terms', done: true, contactId: 'CT-2002' });
}

/** A deal without a contact offers only "No deal" until a contact of its company preselects it. */
async function contactlessDealActivity(page: Page) {
  await addCompanyDeal(page, 'Counter displays', '4000');
  await openTireDeal(page);
  await dialog(page, 'Annual tire supply contract').getByRole('button', { name: 'Brightline Hardware' }).click();
  await dialog(page, 'Brightline Hardware').getByRole('button', { name: /Counter displays/ }).click();
  const bare = dialog(page, 'Counter displays');
  await bare.getByRole('button', { name: 'Log activity' }).click();
  const logForm = dialog(page, 'Log activity');
  await expect(logForm.getByLabel('Contact')).toHaveValue('');
  await expect(logForm.getByLabel('Related deal').locator('option')).toHaveText(['No deal']);
  await logForm.getByLabel('Contact').selectOption('CT-2001');
  await expect(logForm.getByLabel('Related deal').locator('option:checked')).toHaveText('Counter displays');
  await logForm.getByLabel('Subject').fill('Measure the counters');
  await logForm.getByRole('button', { name: 'Save activity' }).click();
  await expect(logForm).toBeHidden();
  const [deal] = await storedList<Deal>(page, 'deals');
  expect([deal.title, deal.value, deal.contactId]).toEqual(['Counter displays', 4000, '']);
  expect((await storedList<Activity>(page, 'activities'))[0]).toMatchObject({ subject: 'Measure the counters', contactId: 'CT-2001', dealId: deal.id, done: false });
}

/** After a reload the changes stay and the new records follow the demo ones, newest first. */
async function expectAfterReload(page: Page, titles: string[]) {
  await page.reload();
  await expect(page.getByRole('navigation', { name: 'CRM' })).toBeVisible();
  const reloaded = await storedList<Deal>(page, 'deals');
  expect(reloaded.slice(12).map((entry) => entry.title)).toEqual(['Emergency parts supply', ...titles]);
  return reloaded;
}

test.describe('on the harness', () => {
  let requests: string[];
  test.beforeEach(async ({ page }) => {
    await page.goto(harness.url());
    requests = await requestsOnceSettled(page);
  });

  test('a deal won, lost and reopened keeps its close date, after a reload too', async ({ page }) => {
    await stagesKeepCloseDate(page, 'harness');
    expect(requests).toEqual([]);
    expect((await expectAfterReload(page, []))[0].stage).toBe('Negotiation');
  });

  test('the contact drawer’s "Add deal" starts at its contact, refuses a value off the 100 step, and one Escape closes each layer', async ({ page }) => {
    await contactDrawerAddsDeal(page, 'harness');
    expect(requests).toEqual([]);
  });

  test('an activity already done lands in the drawer’s timeline struck through, below the later ones', async ({ page }) => {
    await doneActivityInTimeline(page);
    expect(requests).toEqual([]);
  });

  test('a deal without a contact offers only "No deal" until a contact of its company preselects it', async ({ page }) => {
    await contactlessDealActivity(page);
    expect(requests).toEqual([]);
  });

  test('after a reload the new deals follow the demo ones, newest first', async ({ page }) => {
    await addCompanyDeal(page, 'Spring restock', '12300');
    await addCompanyDeal(page, 'Counter displays', '4000');
    expect((await storedList<Deal>(page, 'deals')).slice(0, 2).map((entry) => entry.title)).toEqual(['Counter displays', 'Spring restock']);
    expect(requests).toEqual([]);
    await expectAfterReload(page, ['Counter displays', 'Spring restock']);
  });
});

// The same workflows in one run: a Spanish interface changes nothing in the CRM, and one sign-in for them all keeps
// the run short.
test('signed in with the interface in Spanish, the CRM stays English', async ({ page }) => {
  await openCrmSignedIn(page, 'es');
  const requests = await requestsOnceSettled(page);
  await stagesKeepCloseDate(page, 'es');
  await contactDrawerAddsDeal(page, 'es');
  await doneActivityInTimeline(page);
  await contactlessDealActivity(page);
  expect(requests).toEqual([]);
  expect((await expectAfterReload(page, ['Counter displays', 'Spring restock']))[0].stage).toBe('Negotiation');
});
