import { expect, test, type Page, type Request } from '@playwright/test';
import { restAs, signIn, STAND_IN, storedKeys } from './support/standIn';

const API = 'https://api.qmh.localhost:8781';

/** Every request of the page to the REST service, with the tenant it named. */
function recordApiRequests(page: Page) {
  const seen: Array<{ method: string; path: string; tenant: string | undefined }> = [];
  page.on('request', (request: Request) => {
    if (!request.url().startsWith(API) || request.method() === 'OPTIONS') return;
    seen.push({ method: request.method(), path: new URL(request.url()).pathname, tenant: request.headers()['x-tenant-id'] });
  });
  return seen;
}

test('a user without a workspace names one in onboarding, once even when the answer is lost, and lands in the app', async ({ page }) => {
  await signIn(page, 'wes.noworkspace');
  await expect(page.getByRole('heading', { name: 'Welcome to Quillmarsh' })).toBeVisible();
  await page.getByRole('button', { name: 'Create a workspace' }).click();
  await expect(page).toHaveURL(/\/onboarding$/);

  const name = page.getByLabel('Workspace name');
  await name.fill('Harbor Goods');
  await expect(page.getByLabel('Workspace ID')).toHaveValue('harbor-goods');
  await expect(page.getByText('harbor-goods is already taken')).toBeVisible();
  await expect(page.getByRole('button', { name: 'harbor-goods-hq' })).toBeVisible();

  await name.fill('Wes Workshop');
  await expect(page.getByText('wes-workshop is available')).toBeVisible();

  // The first creation reaches the service, but its answer is lost on the way back.
  const keys: string[] = [];
  await page.route(`${API}/api/v1/workspaces`, async (route) => {
    if (route.request().method() !== 'POST') return route.continue();
    keys.push(route.request().headers()['idempotency-key']);
    if (keys.length > 1) return route.continue();
    await route.fetch({ url: `${STAND_IN}/api/v1/workspaces` });
    return route.abort('connectionreset');
  });
  await page.getByRole('button', { name: 'Continue' }).click();

  // The lost answer is retried after a pause, then the tokens are refreshed and the launcher's code loads.
  await expect(page).toHaveURL(/\/dashboard$/, { timeout: 20_000 });
  await expect(page.getByRole('heading', { level: 1, name: 'Wes Workshop' })).toBeVisible();
  expect(keys).toHaveLength(2);
  expect(keys[1]).toBe(keys[0]);
  const workspaces = (await restAs((await storedKeys(page)).qmh_id_token, '/api/v1/workspaces')) as Array<{ slug: string; role: string }>;
  expect(workspaces).toEqual([expect.objectContaining({ slug: 'wes-workshop', role: 'owner' })]);
});

test('a user of two workspaces picks one, and the requests after the choice name it', async ({ page }) => {
  const seen = recordApiRequests(page);
  await signIn(page, 'max.multi');
  const picker = page.getByRole('dialog', { name: 'Select a workspace' });
  await expect(picker).toBeVisible();
  await expect(picker.getByRole('button')).toHaveText([/Harbor Goods\s*harbor-goods\s*Admin/i, /Northwind Studio\s*northwind-studio\s*Owner/i]);
  expect(seen.filter((request) => request.tenant !== undefined)).toEqual([]);

  const before = seen.length;
  await picker.getByRole('button', { name: /Northwind Studio/ }).click();
  await expect(page.getByRole('heading', { level: 1, name: 'Northwind Studio' })).toBeVisible();
  const after = seen.slice(before);
  expect(after.length).toBeGreaterThan(0);
  const northwind = after[0].path.split('/').pop();
  expect(after.every((request) => request.tenant === northwind)).toBe(true);

  // The choice holds for the tab across a reload.
  await page.reload();
  await expect(page.getByRole('heading', { level: 1, name: 'Northwind Studio' })).toBeVisible();
  await expect(page.getByTestId('workspace-selection-overlay')).toHaveCount(0);
});

test('a user of one workspace never names a tenant', async ({ page }) => {
  const seen = recordApiRequests(page);
  await signIn(page, 'olivia.owner');
  await expect(page.getByRole('heading', { level: 1, name: 'Harbor Goods' })).toBeVisible();
  expect(seen.map((request) => request.path)).toContain('/api/v1/workspaces');
  expect(seen.filter((request) => request.tenant !== undefined)).toEqual([]);
});

test.describe('administration', () => {
  for (const { user, lands, sees } of [
    { user: 'sam.staff', lands: /\/dashboard$/, sees: 'Your applications' },
    { user: 'olivia.owner', lands: /\/admin\/overview$/, sees: 'Harbor Goods' },
  ]) {
    test(`${user} opening /admin lands on ${lands}`, async ({ page }) => {
      await signIn(page, user);
      await expect(page).toHaveURL(/\/dashboard$/);
      await page.goto('/admin');
      await expect(page).toHaveURL(lands);
      await expect(page.getByRole('heading', { name: sees })).toBeVisible();
    });
  }
});

test('the held-back suite apps lead to the dashboard, signed in or not', async ({ page }) => {
  const siteRequests: string[] = [];
  page.on('request', (request) => {
    if (new URL(request.url()).pathname.startsWith('/api/v1/sites')) siteRequests.push(request.url());
  });
  for (const path of ['/suite/ecommerce', '/suite/crm']) {
    await page.goto(path);
    await expect(page.getByRole('heading', { name: 'Welcome back' })).toBeVisible();
  }
  await signIn(page, 'rita.readonly');
  await expect(page).toHaveURL(/\/dashboard$/);
  for (const path of ['/suite/ecommerce', '/suite/crm']) {
    await page.goto(path);
    await expect(page).toHaveURL(/\/dashboard$/);
    await expect(page.getByText(/, Rita · /)).toBeVisible();
  }
  expect(Object.keys(await storedKeys(page)).filter((key) => key.startsWith('qmh_crm_'))).toEqual([]);
  // Nothing of the e-commerce app ran: not one site was asked for.
  expect(siteRequests).toEqual([]);
});
