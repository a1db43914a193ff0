import { expect, test } from '@playwright/test';
import { CLASSIC_MEDIA_TYPE } from '../core/classic/classicMediaType';
import { signIn } from './support/standIn';

// Each older page on the sample workspace, from the stand-in as the run command starts it (no shape switch):
// it asks for the older shape of its list and shows the sample records. Reads only, so flows counting Harbor
// Goods' records are not disturbed.
// A loaded runner takes a while to sign in and open a page.
test.describe.configure({ timeout: 120_000 });

const PAGES = [
  { path: '/inventory', heading: 'Inventory Management', list: '/api/v1/products', shows: 'Cordless Impact Driver' },
  { path: '/invoices', heading: 'Invoice Management', list: '/api/v1/invoices', shows: 'Yaque Machinery' },
  { path: '/customers', heading: 'Customers', list: '/api/v1/customers', shows: 'Dana Whitfield' },
  { path: '/representatives', heading: 'Representatives', list: '/api/v1/representatives', shows: 'Grace Holm' },
  { path: '/returns', heading: 'Returns', list: '/api/v1/returns', shows: 'RMA-2026-0001' },
  { path: '/audit', heading: 'Inventory Audit', list: '/api/v1/audits', shows: 'AUD-0001' },
  { path: '/statistics', heading: 'Statistics & Analytics', list: '/api/v1/invoices', shows: /^[1-9]\d* paid invoices$/ },
  { path: '/accounting', heading: 'Accounting', list: '/api/v1/journal-entries', shows: /^Store lease/ },
  { path: '/transit', heading: 'Transit', list: '/api/v1/transit/locations', shows: 'Supplier warranty' },
] as const;

for (const { path, heading, list, shows } of PAGES) {
  test(`${path} shows the sample workspace’s records in the older shape`, async ({ page }) => {
    const accepts: string[] = [];
    page.on('request', (request) => {
      if (new URL(request.url()).pathname === list && request.method() === 'GET') accepts.push(request.headers()['accept'] ?? '');
    });
    await signIn(page, 'olivia.owner');
    await expect(page).toHaveURL(/\/dashboard$/);
    await page.goto(path);
    await expect(page.getByRole('heading', { level: 1, name: heading })).toBeVisible();
    await expect(page.getByText(shows).first()).toBeVisible();
    expect(accepts.length).toBeGreaterThan(0);
    expect(accepts.every((accept) => accept === CLASSIC_MEDIA_TYPE)).toBe(true);
  });
}
