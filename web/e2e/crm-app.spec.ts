import { expect, test, type Page } from '@playwright/test';
import { CRM_SHOTS as SHOTS, openCrmSignedIn, serviceRequests, useCrmHarness } from './support/crmFlows';
import { reloadInSpanish } from './support/language';
import { storedKeys } from './support/standIn';

// The CRM keeps everything in this computer's storage: over each run no request leaves for the service.
const harness = useCrmHarness();

const crmRecordCounts = async (page: Page) => {
  const keys = await storedKeys(page);
  return ['companies', 'contacts', 'deals', 'activities'].map((list) => (JSON.parse(keys[`qmh_crm_${list}`] ?? '[]') as unknown[]).length);
};

const sidebar = (page: Page) => page.getByRole('navigation', { name: 'CRM' });
const bell = (page: Page) => page.getByRole('button', { name: /^Notifications/ });
const profile = (page: Page, name: string | RegExp) => page.getByRole('button', { name });

async function expectDemoShell(page: Page) {
  await expect(sidebar(page).getByRole('button', { name: /^Pipeline\s?9$/ })).toBeVisible();
  await expect(sidebar(page).getByRole('button', { name: /^Activities\s?6$/ })).toBeVisible();
  expect(await crmRecordCounts(page)).toEqual([8, 12, 13, 12]);
  await expect(bell(page)).toHaveText('3');
}

/** The CRM in the suite's dark theme for a new owner, its demo shell shown; the requests it sends from then on. */
async function openSignedIn(page: Page) {
  await openCrmSignedIn(page, 'en', 'dark');
  await expect(page.locator('.crm-module')).toHaveClass(/theme-dark/);
  await expectDemoShell(page);
  return serviceRequests(page);
}

/** The CRM on the harness's demo account, on a fixed day; the requests it sends, none expected. */
async function openHarness(page: Page) {
  const requests = serviceRequests(page);
  await page.clock.setFixedTime(new Date('2026-03-10T11:00:00-05:00'));
  await page.goto(harness.url());
  await expect(sidebar(page)).toBeVisible();
  return requests;
}

const openDisplaySettings = async (page: Page) => {
  await profile(page, /Owner/).click();
  await page.getByRole('menuitem', { name: 'Display settings' }).click();
};

test('in the suite, "Mark all as read" clears the bell and an overdue notification opens Today’s activities', async ({ page }) => {
  const requests = await openSignedIn(page);
  await bell(page).click();
  await page.getByRole('button', { name: 'Mark all as read' }).click();
  await expect(bell(page)).toHaveText('');
  await page.getByRole('button', { name: /^Overdue: Send revised proposal/ }).click();
  await expect(sidebar(page).getByRole('button', { name: /^Activities/ })).toHaveAttribute('aria-current', 'page');
  await expect(page.getByRole('heading', { level: 1, name: 'Activities' })).toBeVisible();
  await expect(page.getByRole('tab', { name: /^Today/ })).toHaveAttribute('aria-selected', 'true');
  if (SHOTS) await page.screenshot({ path: `${SHOTS}/crm-shell-dark-en.png` });
  expect(requests).toEqual([]);
});

// One sign-in for the suite's shared things: they are quick, and a sign-in is not.
test('in the suite, the CRM follows the shared theme and dialogs, which alone speak Spanish when it is chosen, and signs out', async ({ page }) => {
  const requests = await openSignedIn(page);
  await page.getByRole('button', { name: 'Use light mode' }).click();
  await expect(page.locator('.crm-module')).toHaveClass(/theme-light/);
  await expect(page.locator('html')).toHaveAttribute('data-theme', 'light');
  const keys = await storedKeys(page);
  expect([keys.qmh_theme, keys.qmh_crm_theme]).toEqual(['light', undefined]);
  if (SHOTS) await page.screenshot({ path: `${SHOTS}/crm-shell-light-en.png` });

  await openDisplaySettings(page);
  const settings = page.getByRole('dialog', { name: 'Display settings' });
  await expect(settings).toBeVisible();
  if (SHOTS) await page.screenshot({ path: `${SHOTS}/crm-display-settings-en.png` });
  await page.keyboard.press('Escape');
  await expect(settings).toBeHidden();
  expect(requests).toEqual([]);

  // With Spanish chosen the CRM stays English; only the suite's shared dialog speaks Spanish.
  await reloadInSpanish(page);
  await expect(sidebar(page).getByRole('button', { name: /^Pipeline\s?9$/ })).toBeVisible();
  await expect(sidebar(page).getByRole('button', { name: /^Activities\s?6$/ })).toBeVisible();
  await expect(page.getByRole('button', { name: 'Use dark mode' })).toBeVisible();
  await openDisplaySettings(page);
  const ajustes = page.getByRole('dialog', { name: 'Configuración de pantalla' });
  await expect(ajustes).toBeVisible();
  if (SHOTS) await page.screenshot({ path: `${SHOTS}/crm-display-settings-es.png` });
  await page.keyboard.press('Escape');
  await expect(ajustes).toBeHidden();

  // The item's wait is short: an observer notes every text it showed.
  await profile(page, /Owner/).click();
  await page.evaluate(() => {
    const seen: string[] = [];
    (window as unknown as { seenTexts: string[] }).seenTexts = seen;
    new MutationObserver(() => seen.push(document.querySelector('.crm-user-menu .is-danger')?.textContent ?? '')).observe(document.body, {
      subtree: true,
      childList: true,
      characterData: true,
    });
  });
  await page.getByRole('menuitem', { name: 'Sign out' }).click();
  await expect(page).toHaveURL(/\/$/);
  await expect(page.locator('input[type="password"]')).toBeVisible();
  expect(await page.evaluate(() => (window as unknown as { seenTexts: string[] }).seenTexts)).toContain('Signing out…');
});

test('on the harness: the demo account’s shell and target, and a theme kept under the CRM’s own key', async ({ page }) => {
  const requests = await openHarness(page);
  await expectDemoShell(page);
  await expect(page.getByText('My monthly target').locator('..')).toContainText('$26,300 / $60,000');
  expect((await storedKeys(page)).qmh_crm_theme).toBe('light');
  await page.getByRole('button', { name: 'Use dark mode' }).click();
  await expect(page.locator('.crm-module')).toHaveClass(/theme-dark/);
  expect((await storedKeys(page)).qmh_crm_theme).toBe('dark');
  expect(requests).toEqual([]);
});

test('on the harness: the demo account’s menu names it and offers no sign-out', async ({ page }) => {
  const requests = await openHarness(page);
  await profile(page, /Sofia Marlowe/).click();
  const menu = page.getByRole('menu');
  await expect(menu).toContainText('Sofia Marlowe');
  await expect(menu.getByText('Demo mode — sign in through the QMH portal.')).toBeVisible();
  await expect(menu.getByRole('menuitem', { name: 'Sign out' })).toHaveCount(0);
  expect(requests).toEqual([]);
});

test('on the harness: a notification of a closing deal opens that deal', async ({ page }) => {
  const requests = await openHarness(page);
  await bell(page).click();
  await page.getByRole('button', { name: /closes in 6 days/ }).click();
  await expect(page.getByRole('dialog', { name: 'Annual tire supply contract' })).toBeVisible();
  expect(requests).toEqual([]);
});

test('on the harness: with the storage full, one warning says changes will be lost until it is dismissed', async ({ page }) => {
  const requests = await openHarness(page);
  // Fill the storage to the brim: every write the CRM makes from now on is refused.
  await page.evaluate(() => {
    for (const key of Object.keys(localStorage)) if (key.startsWith('qmh_crm_')) localStorage.removeItem(key);
    const block = 'x'.repeat(256 * 1024);
    for (let index = 0; ; index += 1) {
      try {
        localStorage.setItem(`filler_${index}`, block);
      } catch {
        break;
      }
    }
    for (let size = 128 * 1024; size >= 1; size = Math.floor(size / 2)) {
      try {
        localStorage.setItem(`filler_tail_${size}`, 'x'.repeat(size));
      } catch {
        // this size no longer fits; try a smaller one
      }
    }
  });
  await page.reload();
  await expect(page.getByRole('alert')).toHaveCount(1);
  await expect(page.getByRole('alert')).toContainText('changes you make now will be lost');
  await page.getByRole('button', { name: 'Use dark mode' }).click();
  await expect(page.getByRole('alert')).toHaveCount(1);
  await page.getByRole('button', { name: 'Dismiss' }).click();
  await page.getByRole('button', { name: 'Use light mode' }).click();
  await expect(page.getByRole('alert')).toHaveCount(0);
  await expect(page.locator('.crm-module')).toHaveClass(/theme-light/);
  expect((await storedKeys(page)).qmh_crm_theme).toBeUndefined();
  expect(requests).toEqual([]);
});
