import { expect, test, type Page, type TestInfo } from '@playwright/test';
import { signIn } from './support/standIn';

const API = 'https://api.qmh.localhost:8781';
const SECTIONS = ['Dashboard', 'Inventory', 'Transit', 'Invoices', 'Customers', 'Representatives', 'Returns', 'Waivers', 'Statistics', 'Accounting', 'Audit'];

const sidebar = (page: Page) => page.getByRole('navigation', { name: 'Main' });
const switcher = (page: Page) => page.getByRole('button', { name: /Current location/ });

async function openSuiteFromLauncher(page: Page) {
  await signIn(page, 'olivia.owner');
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.getByRole('button', { name: 'Inventory Management', exact: true }).click();
  await expect(page).toHaveURL(/\/suite\/inventory$/);
}

async function shoot(page: Page, testInfo: TestInfo, name: string) {
  const path = testInfo.outputPath(`${name}.png`);
  await page.screenshot({ path });
  await testInfo.attach(name, { path, contentType: 'image/png' });
}

test.use({ viewport: { width: 1280, height: 800 } });

test('the launcher opens the suite with its eleven sections, and the chosen location survives a reload', async ({ page }) => {
  await openSuiteFromLauncher(page);
  await expect(sidebar(page).getByRole('button')).toHaveText([...SECTIONS, 'Back to workspace']);
  await expect(sidebar(page).getByRole('button', { name: 'Dashboard' })).toHaveAttribute('aria-current', 'page');
  await expect(page.getByRole('heading', { level: 1, name: /^Good (morning|afternoon|evening), Olivia$/ })).toBeVisible();

  await expect(switcher(page)).toContainText('Harbor Main Store');
  await switcher(page).click();
  const menu = page.getByRole('listbox', { name: 'Select location' });
  // The stand-in's active locations of the workspace, primary first; the archived one is not offered.
  await expect(menu.getByRole('option')).toHaveText([/Harbor Main Store\s*Portland, ME · Primary/, /Harbor Outlet\s*Portsmouth, NH/, /North Branch\s*Bangor, ME/, /Texas Depot\s*Austin, TX/]);
  await menu.getByRole('option', { name: /Harbor Outlet/ }).click();
  await expect(menu).toBeHidden();
  await expect(switcher(page)).toContainText('Harbor Outlet');

  await page.reload();
  await expect(switcher(page)).toContainText('Harbor Outlet');
  await expect(page.locator('.store-link')).toContainText('Harbor Outlet');

  await sidebar(page).getByRole('button', { name: 'Inventory' }).click();
  await expect(sidebar(page).getByRole('button', { name: 'Inventory' })).toHaveAttribute('aria-current', 'page');
  await sidebar(page).getByRole('button', { name: 'Back to workspace' }).click();
  await expect(page).toHaveURL(/\/dashboard$/);
});

test('a failing location list shows the gate, and "Try again" opens the suite', async ({ page }) => {
  // The REST client retries a failing read, so the list fails until the user asks again.
  let failing = true;
  let failures = 0;
  await page.route(`${API}/api/v1/locations`, async (route) => {
    if (!failing || route.request().method() === 'OPTIONS') return route.continue();
    failures += 1;
    return route.fulfill({ status: 500, contentType: 'application/json', body: '{"error":"internal","message":"down"}' });
  });
  await openSuiteFromLauncher(page);
  const alert = page.getByRole('alert').filter({ hasText: 'Your locations couldn’t be loaded' });
  await expect(alert).toBeVisible({ timeout: 30_000 });
  await expect(alert).toContainText('Inventory needs them to show and save each store’s data.');
  await expect(sidebar(page)).toHaveCount(0);
  expect(failures).toBeGreaterThan(0);

  failing = false;
  await alert.getByRole('button', { name: 'Try again' }).click();
  await expect(sidebar(page)).toBeVisible();
  await expect(switcher(page)).toContainText('Harbor Main Store');
});

test('the shell in light and dark', async ({ page }, testInfo) => {
  await openSuiteFromLauncher(page);
  await expect(page.locator('html')).toHaveAttribute('data-theme', 'light');
  await expect(sidebar(page)).toBeVisible();
  await shoot(page, testInfo, 'suite-light');

  await page.getByRole('button', { name: 'Use dark theme' }).click();
  await expect(page.locator('html')).toHaveAttribute('data-theme', 'dark');
  await switcher(page).click();
  await shoot(page, testInfo, 'suite-dark');
  await page.keyboard.press('Escape');

  await page.getByRole('button', { name: 'Cambiar a español' }).click();
  await expect(page.getByRole('navigation', { name: 'Principal' }).getByRole('button', { name: 'Exoneraciones' })).toBeVisible();
  await page.getByRole('button', { name: /Olivia/ }).click();
  await shoot(page, testInfo, 'suite-dark-es-menu');

  await page.keyboard.press('Escape');
  const spanishSidebar = page.getByRole('navigation', { name: 'Principal' });
  // At 760px the sidebar becomes a drawer behind the menu button; at 761px it is a column again.
  await page.setViewportSize({ width: 760, height: 800 });
  const menuButton = page.getByRole('button', { name: 'Abrir la navegación' });
  await expect(menuButton).toBeVisible();
  await expect(spanishSidebar).not.toBeInViewport();
  await menuButton.click();
  await expect(page.getByRole('button', { name: 'Cerrar la navegación' })).toBeFocused();
  await expect(spanishSidebar).toBeInViewport();
  // The drawer slides in; the picture waits until it has arrived.
  await expect(page.locator('aside.sidebar')).toHaveCSS('transform', 'matrix(1, 0, 0, 1, 0, 0)');
  await shoot(page, testInfo, 'suite-dark-es-drawer');
  await page.keyboard.press('Escape');
  await expect(menuButton).toBeFocused();
  await page.setViewportSize({ width: 761, height: 800 });
  await expect(menuButton).toBeHidden();
  await expect(spanishSidebar).toBeInViewport();
});
