import { test, type Page } from '@playwright/test';
import { startHarness } from './support/harnessServer';

let harness: Awaited<ReturnType<typeof startHarness>>;
test.beforeAll(async () => {
  harness = await startHarness('apps-harness');
});
test.afterAll(async () => harness.close());
test.use({ viewport: { width: 1280, height: 800 } });

const DIR = '/work/briefs/issue-53-shots';

async function shoot(page: Page, name: string) {
  await page.screenshot({ path: `${DIR}/${name}.png` });
}

for (const theme of ['light', 'dark']) {
  test(`shots ${theme}`, async ({ page }) => {
    await page.goto(`${harness.url}?app=ecommerce`);
    if (theme === 'dark') await page.getByRole('button', { name: 'Use dark mode' }).click();
    await page.getByRole('button', { name: 'Sites' }).click();
    await page.getByText('2 sites').waitFor();
    await shoot(page, `sites-${theme}`);
    await page.getByRole('button', { name: 'New site' }).first().click();
    await shoot(page, `create-${theme}`);
    await page.getByRole('button', { name: 'Cancel' }).click();
    await page.getByRole('button', { name: 'Settings' }).first().click();
    await page.getByRole('tab', { name: 'Catalog' }).click();
    await page.getByText('Featured products').waitFor();
    await page.waitForTimeout(400);
    await shoot(page, `settings-catalog-${theme}`);
    await page.getByRole('button', { name: 'Cancel' }).click();
    await page.locator('.site-card-title').first().click();
    await page.getByText('Legal pages updated').waitFor();
    await shoot(page, `details-${theme}`);
    await page.getByRole('button', { name: 'Clone', exact: true }).click();
    await shoot(page, `clone-${theme}`);
    await page.getByRole('button', { name: 'Cancel' }).click();
    await page.getByRole('button', { name: 'Notifications' }).click();
    await shoot(page, `bell-${theme}`);
    await page.getByRole('button', { name: /Current site/ }).click();
    await shoot(page, `selector-${theme}`);
    await page.keyboard.press('Escape');
    await page.getByRole('button', { name: /Demo Administrator/ }).click();
    await shoot(page, `usermenu-${theme}`);
  });
}

import { newWorkspaceOwner } from './support/newAccount';
import { signIn } from './support/standIn';

for (const language of ['en', 'es']) {
  test(`route shots ${language}`, async ({ page }) => {
    const owner = await newWorkspaceOwner(`shots-${language}`);
    await owner.api('POST', '/api/v1/sites', { name: 'Harbor Tools', template_code: 'classic', currency: 'USD', locale: 'en-US', timezone: 'UTC' });
    await signIn(page, owner.username);
    await page.waitForURL(/dashboard/);
    await page.evaluate((lang) => localStorage.setItem('qmh_lang', lang), language);
    await page.goto('/suite/ecommerce');
    await page.getByRole('navigation').getByRole('button', { name: /^Sites/ }).click();
    await page.getByText('1 site').waitFor();
    await shoot(page, `route-sites-${language}`);
    await page.getByRole('button', { name: /Owner/ }).click();
    await page.getByRole('menuitem', { name: 'Display settings' }).click();
    await page.waitForTimeout(300);
    await shoot(page, `route-display-${language}`);
  });
}
