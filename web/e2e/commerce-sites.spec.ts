import { expect, test, type Page, type Request } from '@playwright/test';
import { reloadInSpanish } from './support/language';
import { newWorkspaceOwner } from './support/newAccount';
import { signIn } from './support/standIn';
import { startHarness } from './support/harnessServer';

// The e-commerce app's sites as a workspace owner sees them, on the stand-in, in the test build.
type Owner = Awaited<ReturnType<typeof newWorkspaceOwner>>;

test.use({ viewport: { width: 1280, height: 800 } });

const site = (name: string, extra: Record<string, unknown> = {}) => ({
  name,
  template_code: 'classic',
  currency: 'USD',
  locale: 'en-US',
  timezone: 'America/New_York',
  ...extra,
});

async function arrangeSites(owner: Owner, sites: Array<{ name: string; status?: string; extra?: Record<string, unknown> }>) {
  const created: Array<{ id: string; slug: string }> = [];
  for (const { name, status, extra } of sites) {
    const answer = (await owner.api('POST', '/api/v1/sites', site(name, extra))) as { id: string; slug: string };
    if (status === 'live' || status === 'paused') await owner.api('POST', `/api/v1/sites/${answer.id}/status`, { status: 'live' });
    if (status === 'paused') await owner.api('POST', `/api/v1/sites/${answer.id}/status`, { status: 'paused' });
    created.push(answer);
  }
  return created;
}

async function openSites(page: Page, owner: Owner) {
  await signIn(page, owner.username);
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.goto('/suite/ecommerce');
  await page.getByRole('navigation').getByRole('button', { name: /^Sites/ }).click();
  await expect(page.getByRole('heading', { level: 1, name: 'Sites' })).toBeVisible();
}

const card = (page: Page, name: string) => page.getByRole('article', { name });
const sitePuts = (page: Page) => {
  const puts: Request[] = [];
  page.on('request', (request) => {
    if (request.method() === 'PUT' && /\/api\/v1\/sites\/[^/]+$/.test(request.url())) puts.push(request);
  });
  return puts;
};

test('the sites page counts, searches and sorts, and tells what a change did', async ({ page }) => {
  const owner = await newWorkspaceOwner('commerce-sites');
  await arrangeSites(owner, [
    { name: 'Zeta Outlet', status: 'live' },
    { name: 'Alpha Drafts' },
    { name: 'Euro Shop', extra: { currency: 'EUR', locale: 'es-ES', template_code: 'boutique' } },
    { name: 'Paused Place', status: 'paused' },
  ]);
  await openSites(page, owner);
  await expect(page.getByRole('main').getByText('Storefronts', { exact: true })).toBeVisible();
  await expect(page.locator('.commerce-kpi .kpi-value')).toHaveText(['1', '3', '0']);
  await expect(page.getByText('2 draft · 1 paused')).toBeVisible();
  await expect(page.getByRole('tab')).toHaveText(['All4', 'Live1', 'Draft2', 'Paused1', 'Archived0']);
  // Status order: live, drafts, paused; each group by name.
  await expect(page.locator('.site-card-title strong')).toHaveText(['Zeta Outlet', 'Alpha Drafts', 'Euro Shop', 'Paused Place']);

  await page.getByRole('searchbox').fill('usd');
  await expect(page.getByText('3 sites')).toBeVisible();
  await page.getByRole('searchbox').fill('boutique');
  await expect(page.locator('.site-card-title strong')).toHaveText(['Euro Shop']);
  await page.getByRole('button', { name: 'Clear filters' }).click();
  await page.getByLabel('Sort').selectOption('Name A–Z');
  await expect(page.locator('.site-card-title strong')).toHaveText(['Alpha Drafts', 'Euro Shop', 'Paused Place', 'Zeta Outlet']);

  await card(page, 'Euro Shop').getByRole('button', { name: 'Site actions' }).click();
  await page.getByRole('menuitem', { name: 'Archive' }).click();
  await expect(page.getByRole('status')).toHaveText('Euro Shop is now archived.');
  await expect(card(page, 'Euro Shop')).toHaveClass(/archived/);
  await expect(card(page, 'Euro Shop').getByRole('button', { name: 'Set active' })).toBeDisabled();

  const deletes: string[] = [];
  page.on('request', (request) => request.method() === 'DELETE' && deletes.push(request.url()));
  await card(page, 'Alpha Drafts').getByRole('button', { name: 'Site actions' }).click();
  await page.getByRole('menuitem', { name: 'Delete' }).click();
  await page.getByRole('button', { name: 'Keep it' }).click();
  await expect(card(page, 'Alpha Drafts')).toBeVisible();
  expect(deletes).toEqual([]);
  await card(page, 'Alpha Drafts').getByRole('button', { name: 'Site actions' }).click();
  await page.getByRole('menuitem', { name: 'Delete' }).click();
  await page.getByRole('button', { name: 'Delete site' }).click();
  await expect(page.getByRole('status')).toHaveText('Alpha Drafts was deleted.');
  await expect(card(page, 'Alpha Drafts')).toHaveCount(0);
  expect(deletes).toHaveLength(1);
});

test('a new site takes its handle from its name, and its clone the name and handle of a copy', async ({ page }) => {
  const owner = await newWorkspaceOwner('commerce-create');
  await openSites(page, owner);
  await page.getByRole('button', { name: 'New site' }).first().click();
  const create = page.getByRole('dialog', { name: 'New site' });
  await create.getByRole('radio', { name: /Flash Sale/ }).click();
  await create.getByLabel('Site name').fill('Summer Sale 2026');
  await expect(create.getByText('Storefront handle: /summer-sale-2026')).toBeVisible();
  await create.getByRole('button', { name: 'Create site' }).click();
  await expect(create).toBeHidden();
  await expect(card(page, 'Summer Sale 2026')).toContainText('/summer-sale-2026');
  await expect(card(page, 'Summer Sale 2026')).toContainText('Flash Sale template');

  await card(page, 'Summer Sale 2026').getByRole('button', { name: 'Site actions' }).click();
  await page.getByRole('menuitem', { name: 'Clone site' }).click();
  const clone = page.getByRole('dialog', { name: 'Clone Summer Sale 2026' });
  await expect(clone.getByLabel('New site name')).toHaveValue('Summer Sale 2026 copy');
  await expect(clone.getByText('Storefront handle: /summer-sale-2026-copy')).toBeVisible();
  await clone.getByRole('button', { name: 'Clone site' }).click();
  await expect(card(page, 'Summer Sale 2026 copy')).toContainText('/summer-sale-2026-copy · clone');
});

test('the settings send only what changed', async ({ page }) => {
  const owner = await newWorkspaceOwner('commerce-create');
  const featured = Array.from({ length: 15 }, (_, i) => `missing-${i + 1}`);
  const [flagship] = await arrangeSites(owner, [{ name: 'Flagship', extra: { catalog_config: { featured_product_ids: featured } } }]);
  await openSites(page, owner);
  const puts = sitePuts(page);
  await card(page, 'Flagship').getByRole('button', { name: 'Settings' }).click();
  const settings = page.getByRole('dialog', { name: 'Flagship' });
  await settings.getByRole('button', { name: 'Save changes' }).click();
  await expect(settings).toBeHidden();
  expect(puts).toHaveLength(0);

  await card(page, 'Flagship').getByRole('button', { name: 'Settings' }).click();
  await settings.getByRole('tab', { name: 'Contact' }).click();
  await settings.getByLabel('Contact phone').fill('+1 207 555 0100');
  await settings.getByRole('button', { name: 'Save changes' }).click();
  await expect(settings).toBeHidden();
  expect(puts.map((request) => request.postDataJSON())).toEqual([{ row_version: 1, contact_phone: '+1 207 555 0100' }]);

  await card(page, 'Flagship').getByRole('button', { name: 'Settings' }).click();
  await settings.getByRole('tab', { name: 'Catalog' }).click();
  await expect(settings.getByText('15 of 12')).toBeVisible();
  await expect(settings.locator('.featured-chip')).toHaveCount(15);
  // Dropping one past the twelfth changes nothing stored; dropping the first does, and 12 are kept.
  await settings.getByRole('button', { name: 'Remove missing-1 from featured' }).click();
  await settings.getByRole('button', { name: 'Save changes' }).click();
  await expect(settings).toBeHidden();
  const stored = (await owner.api('GET', '/api/v1/sites')) as { items: Array<{ id: string; catalog_config: { featured_product_ids: string[] } }> };
  expect(stored.items.find((entry) => entry.id === flagship!.id)?.catalog_config.featured_product_ids).toEqual(featured.slice(1, 13));
});

test('a logo address the designer would refuse is refused in the settings too, and nothing is sent', async ({ page }) => {
  const owner = await newWorkspaceOwner('commerce-logo');
  await arrangeSites(owner, [{ name: 'Flagship' }]);
  await openSites(page, owner);
  const puts = sitePuts(page);
  await card(page, 'Flagship').getByRole('button', { name: 'Settings' }).click();
  const settings = page.getByRole('dialog', { name: 'Flagship' });
  const logo = settings.getByLabel('Logo URL');
  await logo.fill('ftp://cdn.example.com/logo.png');
  await settings.getByRole('tab', { name: 'Contact' }).click();
  await settings.getByRole('button', { name: 'Save changes' }).click();
  await expect(settings.getByRole('tab', { name: 'General' })).toHaveAttribute('aria-selected', 'true');
  await expect(settings.getByText('Logo URL: must be an absolute http(s) URL.').first()).toBeVisible();
  await expect(logo).toHaveAttribute('aria-invalid', 'true');
  expect(puts).toHaveLength(0);

  await logo.fill('https://cdn.example.com/logo.png');
  await settings.getByRole('button', { name: 'Save changes' }).click();
  await expect(settings).toBeHidden();
  expect(puts.map((request) => request.postDataJSON())).toEqual([{ row_version: 1, logo_url: 'https://cdn.example.com/logo.png' }]);
});

test('publishing from the details puts the status change first in the activity', async ({ page }) => {
  const owner = await newWorkspaceOwner('commerce-details');
  await arrangeSites(owner, [{ name: 'Harbor Lights' }]);
  await openSites(page, owner);
  await card(page, 'Harbor Lights').getByRole('button', { name: /Harbor Lights/ }).click();
  const details = page.getByRole('dialog', { name: 'Harbor Lights' });
  await expect(details.getByText('Being configured, not public yet.')).toBeVisible();
  await expect(details.locator('.activity-list li')).toHaveCount(1);
  await details.getByRole('button', { name: 'Publish' }).click();
  await expect(details.getByText('Publicly served to shoppers.')).toBeVisible();
  await expect(details.locator('.activity-list li').first()).toContainText('status change');
  await expect(details.locator('.activity-list li').first()).toContainText('draft → live');
  await expect(details.getByRole('button', { name: 'Pause' })).toBeVisible();
});

/** A new owner's sites page with two active sites, one of them live, and an archived one. */
async function openShell(page: Page) {
  const owner = await newWorkspaceOwner('commerce-shell');
  await arrangeSites(owner, [{ name: 'Main Street', status: 'live' }, { name: 'Side Street' }, { name: 'Old Street', status: 'live' }]);
  await owner.api('POST', `/api/v1/sites/${((await owner.api('GET', '/api/v1/sites')) as { items: Array<{ id: string; name: string }> }).items.find((s) => s.name === 'Old Street')!.id}/status`, { status: 'archived' });
  await openSites(page, owner);
}

const openDisplaySettings = async (page: Page) => {
  await page.getByRole('button', { name: /Owner/ }).click();
  await page.getByRole('menuitem', { name: 'Display settings' }).click();
};

test("the shell's badges count the active sites and open orders, and the site chosen in its selector stays; under a Spanish interface it stays English", async ({ page }) => {
  await openShell(page);
  const nav = page.getByRole('navigation');
  await expect(nav.getByRole('button', { name: /^Sites/ })).toContainText('2');
  await expect(nav.getByRole('button', { name: /^Orders/ })).toContainText('12');

  const selector = page.getByRole('button', { name: /Current site/ });
  await expect(selector).toContainText('Main Street');
  await selector.click();
  const options = page.getByRole('listbox', { name: 'Sites' }).getByRole('option');
  await expect(options).toHaveCount(2);
  await expect(options.filter({ hasText: 'Side Street' })).toContainText('/side-street · Draft');
  await expect(options.filter({ hasText: 'Main Street' })).toHaveAttribute('aria-selected', 'true');
  await options.filter({ hasText: 'Side Street' }).getByRole('button').click();
  await expect(selector).toContainText('Side Street');
  await expect(page.locator('.active-site-card')).toContainText('/side-street · Draft');

  await reloadInSpanish(page);
  await page.getByRole('navigation').getByRole('button', { name: /^Sites/ }).click();
  await expect(page.getByRole('heading', { level: 1, name: 'Sites' })).toBeVisible();
  await expect(nav.getByRole('button', { name: /^Orders/ })).toContainText('12');
  await expect(selector).toContainText('Side Street');
  await expect(page.getByRole('button', { name: 'Notifications' })).toBeVisible();
  await expect(page.getByRole('button', { name: 'Use dark mode' })).toBeVisible();
});

// One sign-in for the top bar's controls: they are quick, and arranging the sites and signing in is not.
test("the shell's bell counts down, and it takes the account's theme, opens the shared display settings, also in Spanish, and signs out", async ({ page }) => {
  await openShell(page);
  const bell = page.getByRole('button', { name: 'Notifications' });
  await expect(bell).toContainText('4');
  await bell.click();
  await page.getByRole('button', { name: /New online order/ }).click();
  await expect(bell).toContainText('3');
  await page.getByRole('button', { name: 'Mark all as read' }).click();
  await expect(bell.locator('.notification-count')).toHaveCount(0);

  const commerceTheme = () => page.evaluate(() => localStorage.getItem('qmh_commerce_theme'));
  const before = await commerceTheme();
  await page.getByRole('button', { name: 'Use dark mode' }).click();
  await expect(page.locator('.ecommerce-module')).toHaveClass(/theme-dark/);
  expect(await page.evaluate(() => localStorage.getItem('qmh_theme'))).toBe('dark');
  expect(await commerceTheme()).toBe(before);
  await page.getByRole('button', { name: 'Use light mode' }).click();

  await openDisplaySettings(page);
  await expect(page.getByRole('dialog', { name: 'Display settings' })).toBeVisible();
  await page.keyboard.press('Escape');
  await expect(page.getByRole('dialog', { name: 'Display settings' })).toBeHidden();

  // With Spanish chosen the app stays English; only the suite's shared dialog speaks Spanish.
  await reloadInSpanish(page);
  await openDisplaySettings(page);
  await expect(page.getByRole('dialog', { name: 'Configuración de pantalla' })).toBeVisible();
  await page.keyboard.press('Escape');
  await expect(page.getByRole('dialog', { name: 'Configuración de pantalla' })).toBeHidden();

  await page.getByRole('button', { name: /Owner/ }).click();
  await page.getByRole('menuitem', { name: 'Sign out' }).click();
  await expect(page).toHaveURL(/\/$/);
});

test('the harness mounts the app on demo data with its two sites', async ({ page }) => {
  const harness = await startHarness('apps-harness');
  try {
    await page.goto(`${harness.url}?app=ecommerce`);
    await page.getByRole('navigation').getByRole('button', { name: /^Sites/ }).click();
    await expect(page.getByText('Storefronts · Demo data')).toBeVisible();
    await expect(page.locator('.site-card-title strong')).toHaveText(['QMH Tools', 'QMH Outlet']);
    await expect(page.getByRole('button', { name: /Demo Administrator/ })).toBeVisible();
  } finally {
    await harness.close();
  }
});
