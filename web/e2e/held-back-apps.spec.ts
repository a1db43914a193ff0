import { expect, test } from '@playwright/test';
import { signIn } from './support/standIn';

// The shipped build holds the e-commerce and CRM apps back: every address under them ends on the dashboard,
// and none of their screens mounts on the way.
for (const path of ['/suite/ecommerce/sites', '/suite/crm/pipeline']) {
  test(`a typed ${path} ends on the dashboard`, async ({ page }) => {
    await signIn(page, 'olivia.owner');
    await expect(page).toHaveURL(/\/dashboard$/);
    await page.goto(path);
    await expect(page).toHaveURL(/\/dashboard$/);
    await expect(page.getByRole('region', { name: 'Your applications' })).toBeVisible();
    await expect(page.locator('.ecommerce-module, .crm-module')).toHaveCount(0);
  });
}
