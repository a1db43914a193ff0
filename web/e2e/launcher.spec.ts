import { expect, test, type Page } from '@playwright/test';
import { signIn } from './support/standIn';

const cards = (page: Page) => page.getByRole('region', { name: /Your applications|Tus aplicaciones/ }).getByRole('button');
const card = (page: Page, name: string) => page.getByRole('button', { name, exact: true });

async function openLauncher(page: Page, username: string) {
  // The launcher's histories stay on the device: each test starts with none.
  await page.addInitScript(() => {
    if (!sessionStorage.getItem('qmh_test_history_cleared')) {
      for (const key of Object.keys(localStorage)) if (/^(last_opened_app|recent_activity_log)/.test(key)) localStorage.removeItem(key);
      sessionStorage.setItem('qmh_test_history_cleared', '1');
    }
  });
  await signIn(page, username);
  await expect(page).toHaveURL(/\/dashboard$/);
  await expect(page.getByRole('heading', { level: 1, name: 'Harbor Goods' })).toBeVisible();
}

test('greets the owner by name, shows every application with its lock, and opens the suite and the admin console', async ({ page }, testInfo) => {
  await openLauncher(page, 'olivia.owner');
  await expect(page.getByText(/^Good (morning|afternoon|evening), Olivia · \w+day, \w+ \d+$/)).toBeVisible();
  await expect(page.getByText('Owner', { exact: true })).toBeVisible();
  await expect(cards(page)).toHaveCount(4);
  for (const name of ['E-commerce Website', 'CRM System']) {
    await expect(card(page, name)).toHaveAttribute('aria-disabled', 'true');
    await expect(card(page, name)).toHaveAttribute('title', 'This app is not available in the current beta yet');
  }
  await expect(card(page, 'Inventory Management')).not.toHaveAttribute('aria-disabled', 'true');
  await expect(card(page, 'Administration')).not.toHaveAttribute('aria-disabled', 'true');
  await expect(page.getByText('Your next step starts here')).toBeVisible();
  await page.screenshot({ path: testInfo.outputPath('launcher-owner-light-en.png'), fullPage: true });

  // A locked card counts as disabled, so the press is forced through as a user's would be.
  await card(page, 'CRM System').click({ force: true });
  await expect(page).toHaveURL(/\/dashboard$/);

  await card(page, 'Inventory Management').click();
  await expect(page).toHaveURL(/\/suite\/inventory$/);
  await expect(page.getByRole('navigation', { name: 'Main' })).toBeVisible();
  await page.getByRole('navigation', { name: 'Main' }).getByRole('button', { name: 'Back to workspace' }).click();
  const resume = page.getByRole('button', { name: /Continue where you left off/ });
  await expect(resume).toContainText('Inventory Management');
  await expect(page.getByRole('region', { name: 'Recent activity' }).getByText('Opened Inventory Management')).toHaveCount(1);

  await card(page, 'Administration').click();
  await expect(page).toHaveURL(/\/admin\/overview$/);
  await expect(page.getByRole('heading', { level: 1, name: 'Harbor Goods' })).toBeVisible();
  await page.goBack();
  await page.getByRole('button', { name: 'Open user menu' }).click();
  await page.getByRole('menuitem', { name: 'Administration' }).click();
  await expect(page).toHaveURL(/\/admin\/overview$/);
});

test('looks right in both themes and both languages', async ({ page }, testInfo) => {
  await openLauncher(page, 'olivia.owner');
  await page.getByRole('button', { name: 'Use dark mode' }).click();
  await expect(page.locator('html')).toHaveAttribute('data-theme', 'dark');
  await page.screenshot({ path: testInfo.outputPath('launcher-owner-dark-en.png'), fullPage: true });
  await page.getByRole('button', { name: 'Cambiar a español' }).click();
  await expect(page.getByRole('heading', { name: 'Tus aplicaciones' })).toBeVisible();
  await expect(card(page, 'Tienda en línea')).toHaveAttribute('aria-disabled', 'true');
  await expect(page.getByText(/^Buen(os días|as tardes|as noches), Olivia · /)).toBeVisible();
  await page.screenshot({ path: testInfo.outputPath('launcher-owner-dark-es.png'), fullPage: true });
  await page.getByRole('button', { name: 'Usar modo claro' }).click();
  await page.getByRole('button', { name: 'Abrir el menú de usuario' }).click();
  await expect(page.getByRole('menu')).toBeVisible();
  await page.screenshot({ path: testInfo.outputPath('launcher-owner-light-es-menu.png') });
});

test('restricts Administration for staff and offers no administration in the menu', async ({ page }, testInfo) => {
  await openLauncher(page, 'sam.staff');
  const admin = card(page, 'Administration');
  await expect(admin).toHaveAttribute('aria-disabled', 'true');
  await expect(admin).toHaveAttribute('tabindex', '-1');
  await expect(admin).toContainText('Owners & admins');
  await expect(admin).toContainText('Restricted');
  await admin.click({ force: true });
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.getByRole('button', { name: 'Open user menu' }).click();
  const menu = page.getByRole('menu');
  await expect(menu).toContainText('Staff · Harbor Goods');
  await expect(menu.getByRole('menuitem')).toHaveText(['Display settings', 'Sign out']);
  await page.screenshot({ path: testInfo.outputPath('launcher-staff-light-en.png'), fullPage: true });
});

test('searches the catalogue, with "/" to reach the box', async ({ page }) => {
  await openLauncher(page, 'olivia.owner');
  const search = page.getByRole('searchbox', { name: 'Search applications' });
  // The key listener comes with the page's effects, just after its first paint.
  await expect(async () => {
    await page.keyboard.press('/');
    await expect(search).toBeFocused({ timeout: 500 });
  }).toPass();
  await expect(search).toHaveValue('');
  await page.keyboard.type('serial');
  await expect(cards(page)).toHaveCount(1);
  await expect(page.getByText('1 of 4')).toBeVisible();
  await search.fill('zzz');
  await expect(page.getByText('No applications match “zzz”.')).toBeVisible();
  await page.getByRole('button', { name: 'Clear search' }).click();
  await expect(cards(page)).toHaveCount(4);
});

test('opens the display settings and signs out from the account menu', async ({ page }) => {
  await openLauncher(page, 'olivia.owner');
  await page.getByRole('button', { name: 'Open user menu' }).click();
  await page.getByRole('menuitem', { name: 'Display settings' }).click();
  await expect(page.getByRole('menu')).toBeHidden();
  const settings = page.getByRole('dialog', { name: 'Display settings' });
  await expect(settings).toBeVisible();
  await page.keyboard.press('Escape');
  await expect(settings).toBeHidden();
  await page.getByRole('button', { name: 'Open user menu' }).click();
  await page.getByRole('menuitem', { name: 'Sign out' }).click();
  await expect(page).toHaveURL(/\/$/);
});
