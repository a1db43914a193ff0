import { expect, test, type Page } from '@playwright/test';
import { CRM_SHOTS as SHOTS, signInForCrm, useCrmHarness } from './support/crmFlows';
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

async function recordWorkflow(page: Page, shots: string) {
  // The shell's own reads at sign-in and load are done before the log starts: from here on only the CRM acts.
  await page.waitForLoadState('networkidle');
  const requests: string[] = [];
  page.on('request', (request) => {
    if (/\/api\/|:878[01]/.test(request.url())) requests.push(request.url());
  });
  const deal = await openTireDeal(page);
  if (SHOTS) await page.screenshot({ path: `${SHOTS}/crm-deal-${shots}.png` });

  // Won, then reopened; every stage change leaves the close date alone.
  const closeBefore = (await storedList<Deal>(page, 'deals'))[0].expectedClose;
  await deal.getByRole('button', { name: 'Mark won' }).click();
  await expect(deal.getByText('Won', { exact: true })).toBeVisible();
  await deal.getByRole('group', { name: 'Deal stage' }).getByRole('button', { name: 'New' }).click();
  await deal.getByRole('button', { name: 'Mark lost' }).click();
  await deal.getByRole('button', { name: 'Reopen deal' }).click();
  const [tire] = await storedList<Deal>(page, 'deals');
  expect([tire.stage, tire.expectedClose]).toEqual(['Negotiation', closeBefore]);

  // The drawer's "Add deal" starts at its contact; the browser refuses a value off the 100 step.
  await deal.getByRole('button', { name: 'Marcus Reyes' }).click();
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

  // An activity already done lands in the drawer's timeline struck through, below the later ones.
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

  // A deal without a contact offers only "No deal" until a contact of its company preselects it.
  const again = await openTireDeal(page);
  await again.getByRole('button', { name: 'Brightline Hardware' }).click();
  const company = dialog(page, 'Brightline Hardware');
  await company.getByRole('button', { name: 'Add deal' }).click();
  await dialog(page, 'New deal').getByLabel('Deal name').fill('Counter displays');
  await dialog(page, 'New deal').getByLabel('Value (USD)').fill('4000');
  await dialog(page, 'New deal').getByRole('button', { name: 'Create deal' }).click();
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

  const deals = await storedList<Deal>(page, 'deals');
  const activities = await storedList<Activity>(page, 'activities');
  expect(deals.slice(0, 2).map((entry) => [entry.title, entry.value, entry.contactId])).toEqual([
    ['Counter displays', 4000, ''],
    ['Spring restock', 12300, 'CT-2002'],
  ]);
  expect(activities[0]).toMatchObject({ subject: 'Measure the counters', contactId: 'CT-2001', dealId: deals[0].id, done: false });
  expect(activities[1]).toMatchObject({ subject: 'Walk through the terms', done: true, contactId: 'CT-2002' });

  expect(requests).toEqual([]);

  // After a reload the changes stay and the new records follow the demo ones, newest first.
  await page.reload();
  await expect(page.getByRole('navigation', { name: 'CRM' })).toBeVisible();
  const reloaded = await storedList<Deal>(page, 'deals');
  expect(reloaded.slice(12).map((entry) => entry.title)).toEqual(['Emergency parts supply', 'Counter displays', 'Spring restock']);
  expect(reloaded[0].stage).toBe('Negotiation');
}

test('on the harness: stages, forms, the drawer and the timeline', async ({ page }) => {
  await page.goto(harness.url());
  await recordWorkflow(page, 'harness');
});

test('signed in with the interface in Spanish, the CRM stays English', async ({ page }) => {
  await signInForCrm(page, 'es');
  await page.goto('/suite/crm');
  await recordWorkflow(page, 'es');
});
