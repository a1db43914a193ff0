import { expect, test, type Page } from '@playwright/test';
import { startHarness } from './support/harnessServer';

// The storefront app and its header and footer on the applications harness: memory mode on the demo or the
// stand-in's live site, url mode under /shop.
let harness: Awaited<ReturnType<typeof startHarness>>;
test.beforeAll(async () => {
  test.setTimeout(180_000);
  harness = await startHarness('apps-harness');
});
test.afterAll(async () => harness.close());
test.use({ viewport: { width: 1280, height: 800 } });

const open = (page: Page, path: string, query: Record<string, string> = {}) => {
  const search = new URLSearchParams(query).toString();
  return page.goto(`${harness.url.replace(/\/$/, '')}${path}${search ? `?${search}` : ''}`);
};
const mainNav = (page: Page) => page.getByRole('navigation', { name: 'Main' });
// The header's own field comes before the drawer's.
const headerSearch = (page: Page) => page.getByRole('banner').getByRole('searchbox', { name: 'Search products' }).first();

test('the header follows the storefront’s own width: a menu at 800 px, no header search at 600 px', async ({ page }) => {
  await open(page, '/', { app: 'storefront' });
  await expect(mainNav(page).getByRole('link', { name: 'Power Tools' })).toBeVisible();
  await expect(page.getByRole('button', { name: 'Open menu' })).toBeHidden();

  // The window stays 1280 px wide: only the frame around the storefront is narrow.
  await open(page, '/', { app: 'storefront', frame: '800' });
  await expect(page.getByRole('button', { name: 'Open menu' })).toBeVisible();
  await expect(mainNav(page)).toBeHidden();
  await expect(headerSearch(page)).toBeVisible();
  await page.getByRole('button', { name: 'Open menu' }).click();
  const drawer = page.getByRole('dialog', { name: 'Menu' });
  await expect(drawer.getByRole('link', { name: 'Under $100' })).toBeVisible();
  // The backdrop covers the frame, not the window.
  const frame = await page.getByTestId('storefront-frame').boundingBox();
  const backdrop = await page.locator('.sf-drawer-backdrop').boundingBox();
  expect(backdrop!.width).toBeLessThanOrEqual(frame!.width);
  expect(Math.abs(backdrop!.x - frame!.x)).toBeLessThanOrEqual(1);
  await drawer.getByRole('link', { name: 'Safety', exact: true }).click();
  await expect(drawer).toBeHidden();

  await open(page, '/', { app: 'storefront', frame: '600' });
  await expect(page.getByRole('button', { name: 'Open menu' })).toBeVisible();
  await expect(headerSearch(page)).toBeHidden();
  await page.getByRole('button', { name: 'Open menu' }).click();
  await expect(page.getByRole('dialog', { name: 'Menu' }).getByRole('searchbox', { name: 'Search products' })).toBeVisible();
  await page.locator('.sf-drawer-backdrop').click({ position: { x: 560, y: 400 } });
  await expect(page.getByRole('dialog', { name: 'Menu' })).toBeHidden();
});

test('in the designer’s preview the search keeps its icon clear of the text, and a long search stays inside its heading', async ({ page }, testInfo) => {
  await open(page, '/', { app: 'ecommerce' });
  await page.getByRole('navigation').getByRole('button', { name: /^Design/ }).click();
  const preview = page.locator('.dz-preview');
  // The preview is narrower than the header's search: the menu's field is the same form.
  await preview.getByRole('button', { name: 'Open menu' }).click();
  const menu = preview.getByRole('dialog', { name: 'Menu' });
  const field = menu.getByRole('searchbox', { name: 'Search products' });
  const words = 'heavy-duty-cordless-impact-driver-with-two-batteries-and-a-charger-and-a-case'.repeat(2);
  await field.fill(words);
  const icon = await menu.locator('.sf-search-icon').boundingBox();
  const textStart = await field.evaluate((input) => input.getBoundingClientRect().left + parseFloat(getComputedStyle(input).paddingLeft));
  expect(icon!.x + icon!.width).toBeLessThanOrEqual(textStart);
  await field.press('Enter');
  const heading = preview.getByRole('heading', { level: 1, name: `Results for “${words}”` });
  await expect(heading).toBeVisible();
  const hero = await preview.locator('.sf-listing-hero').boundingBox();
  const box = await heading.boundingBox();
  expect(box!.x + box!.width).toBeLessThanOrEqual(hero!.x + hero!.width);
  expect(await heading.evaluate((element) => element.scrollWidth <= element.clientWidth)).toBe(true);
  await page.screenshot({ path: testInfo.outputPath('storefront-long-search.png') });
});

test('an embedded storefront scrolls inside its frame: the header stays at its top, a new page starts at the top', async ({ page }) => {
  await open(page, '/', { app: 'storefront', frame: '800' });
  const frame = page.locator('.sf-frame');
  await expect(page.getByRole('heading', { name: 'New arrivals' })).toBeVisible();
  await frame.evaluate((element) => element.scrollTo(0, 900));
  await expect.poll(() => frame.evaluate((element) => element.scrollTop)).toBeGreaterThan(0);
  const frameTop = (await page.getByTestId('storefront-frame').boundingBox())!.y;
  await expect.poll(async () => Math.round((await page.locator('.sf-header').boundingBox())!.y - frameTop)).toBeLessThanOrEqual(1);

  await page.getByRole('contentinfo').getByRole('link', { name: 'About us' }).click();
  await expect(page.getByRole('heading', { name: 'About us', level: 1 })).toBeVisible();
  await expect.poll(() => frame.evaluate((element) => element.scrollTop)).toBe(0);
  expect(await page.evaluate(() => window.scrollY)).toBe(0);
});

test('in memory mode the storefront’s links never change the address, on the live site too', async ({ page }) => {
  await open(page, '/', { app: 'storefront', workspace: 'harbor-goods', slug: 'harbor-tools', design: JSON.stringify({ navigation: {} }) });
  const address = page.url();
  // Without header entries the live site's categories are the navigation.
  const first = mainNav(page).getByRole('link').first();
  await expect(first).toHaveAttribute('href', /^\/shop\/c\//);
  await first.click();
  await expect(first).toHaveAttribute('aria-current', 'page');
  await page.getByRole('link', { name: 'Cart, 0 items' }).click();
  await expect(page.getByRole('link', { name: 'Cart, 0 items' })).toHaveAttribute('aria-current', 'page');
  await headerSearch(page).fill('drill');
  await headerSearch(page).press('Enter');
  await page.getByRole('link', { name: 'QMH Tools home' }).click();
  await page.getByRole('contentinfo').getByRole('link', { name: 'Terms of service' }).click();
  expect(page.url()).toBe(address);
});

test('in url mode the address follows the storefront, back and forward included', async ({ page }) => {
  await open(page, '/shop');
  await mainNav(page).getByRole('link', { name: 'Power Tools' }).click();
  await expect(page).toHaveURL(/\/shop\/c\/cat-power$/);
  await mainNav(page).getByRole('link', { name: 'About' }).click();
  await expect(page).toHaveURL(/\/shop\/about$/);
  await headerSearch(page).fill(' saw ');
  await headerSearch(page).press('Enter');
  await expect(page).toHaveURL(/\/shop\/search\?q=saw$/);

  await page.goBack();
  await expect(page).toHaveURL(/\/shop\/about$/);
  await expect(mainNav(page).getByRole('link', { name: 'About' })).toHaveAttribute('aria-current', 'page');
  await page.goBack();
  await expect(mainNav(page).getByRole('link', { name: 'Power Tools' })).toHaveAttribute('aria-current', 'page');
  await page.goForward();
  await expect(page).toHaveURL(/\/shop\/about$/);
  await expect(mainNav(page).getByRole('link', { name: 'Power Tools' })).not.toHaveAttribute('aria-current', 'page');
});

test('in url mode the page takes the site’s title and favicon, and an address opened afresh names its page', async ({ page }) => {
  const favicon = 'https://api.qmh.localhost:8781/cdn/icon.png';
  await open(page, '/shop', { design: JSON.stringify({ theme: { preset: 'classic', favicon_url: favicon } }) });
  await expect(page).toHaveTitle('QMH Tools');
  await expect(page.locator('head link[rel~="icon"]')).toHaveAttribute('href', favicon);

  await open(page, '/shop/c/cat-safety');
  await expect(mainNav(page).getByRole('link', { name: 'Safety' })).toHaveAttribute('aria-current', 'page');
  await expect(page).toHaveTitle('QMH Tools');
});

test('in url mode the page scrolls under the sticky header, and a new page starts at the top', async ({ page }) => {
  await open(page, '/shop');
  await expect(page.getByRole('heading', { name: 'New arrivals' })).toBeVisible();
  await page.evaluate(() => window.scrollTo(0, 900));
  await expect.poll(() => page.evaluate(() => window.scrollY)).toBeGreaterThan(0);
  await expect.poll(async () => (await page.locator('.sf-header').boundingBox())!.y).toBe(0);
  await page.getByRole('contentinfo').getByRole('link', { name: 'Terms of service' }).click();
  await expect(page).toHaveURL(/\/shop\/legal\/terms$/);
  await expect.poll(() => page.evaluate(() => window.scrollY)).toBe(0);
});

test('addresses that name no page, malformed percent-encodings included, open the not-found page', async ({ page }) => {
  const notFound = page.getByRole('heading', { name: 'Page not found' });
  for (const path of ['/shop/cart/x', '/shop/About', '/shop/home']) {
    await open(page, path);
    await expect(notFound, path).toBeVisible();
  }
  // The preview server itself refuses a malformed address, so the history brings them, as back and forward would.
  await open(page, '/shop');
  for (const path of ['/shop/c/%E0%A4%A', '/shop/%zz', '/shop/p/%']) {
    await page.evaluate((address) => {
      window.history.pushState(null, '', address);
      window.dispatchEvent(new PopStateEvent('popstate'));
    }, path);
    await expect(notFound, path).toBeVisible();
    await page.getByRole('link', { name: 'QMH Tools home' }).click();
    await expect(notFound).toBeHidden();
  }
});

test('under a Spanish interface the storefront stays English and takes its page language from the site', async ({ page }) => {
  await page.addInitScript(() => localStorage.setItem('qmh_lang', 'es'));
  await open(page, '/', { app: 'storefront', site: 'draft' });
  await expect(page.locator('.sf-root')).toHaveAttribute('lang', 'es');
  await expect(page.getByText('Limited-time offers while stock lasts')).toBeVisible();
  await expect(headerSearch(page)).toHaveAttribute('placeholder', 'Search products');
  await expect(page.getByRole('contentinfo')).toContainText('Prices in DOP · es-DO');
});
