import { expect, test, type Page } from '@playwright/test';
import { startHarness } from './support/harnessServer';
import { newWorkspaceOwner } from './support/newAccount';
import { createProducts } from './support/openSuiteInventory';

// The storefront's pages on the applications harness: demo data, or a live site of the stand-in.
// The storefront keeps its own English texts whatever the interface language.
let harness: Awaited<ReturnType<typeof startHarness>>;
test.beforeAll(async () => {
  harness = await startHarness('apps-harness');
});
test.afterAll(async () => harness.close());
test.use({ viewport: { width: 1280, height: 800 } });

const SHOTS = process.env.QMH_STOREFRONT_SHOTS;
type Language = 'en' | 'es';

async function openStorefront(page: Page, query: Record<string, string> = {}, language: Language = 'en') {
  await page.addInitScript((lang) => localStorage.setItem('qmh_lang', lang), language);
  await page.goto(`${harness.url}?${new URLSearchParams({ app: 'storefront', ...query })}`);
}

const main = (page: Page) => page.locator('#sf-main');

async function shoot(page: Page, name: string) {
  if (!SHOTS) return;
  // A picture of the page as loaded: no placeholder left, every photo in.
  await expect(page.locator('#sf-main .sf-skeleton')).toHaveCount(0);
  await page.waitForFunction(() => [...document.images].every((image) => image.complete) && document.fonts.status === 'loaded');
  await page.screenshot({ path: `${SHOTS}/storefront-${name}.png` });
}

for (const language of ['en', 'es'] as const) {
  test(`a site without pages shows the fallback home page and all products, interface ${language}`, async ({ page }) => {
    await openStorefront(page, { site: 'draft' }, language);
    const hero = main(page).locator('.sf-hero');
    await expect(hero.getByRole('heading', { level: 1, name: 'Welcome to QMH Outlet' })).toBeVisible();
    // The first category with a photo lends the hero its image.
    await expect(hero.locator('.sf-hero-media img')).toHaveAttribute('src', /\/demo\/tire\.svg\?/);
    const headings = main(page).getByRole('heading', { level: 2 });
    await expect(headings).toHaveText(['Shop by category', 'Featured products', 'New arrivals']);
    await expect(main(page).locator('.sf-category-card')).toHaveText([/Automotive\s*3 products/]);
    await expect(main(page).locator('.sf-featured-products').first().locator('.sf-product-card').first()).toBeVisible();
    await shoot(page, `home-fallback-${language}`);

    await hero.getByRole('link', { name: 'Shop all products' }).click();
    await expect(main(page).getByRole('heading', { level: 1, name: 'All products' })).toBeVisible();
    await expect(main(page).locator('.sf-listing-hero .sf-eyebrow')).toHaveText('Catalog');
    await expect(main(page).getByRole('navigation', { name: 'Breadcrumb' }).locator('[aria-current="page"]')).toHaveText('All products');
    await expect(main(page).locator('.sf-result-count')).toHaveText('3 products');
    await shoot(page, `all-products-${language}`);
  });

  test(`"Added", then the cart with a blocked line, its summary and no checkout, interface ${language}`, async ({ page }) => {
    await openStorefront(page, {}, language);
    await page.getByRole('search').first().getByRole('searchbox').fill('headlamp');
    await page.getByRole('search').first().getByRole('searchbox').press('Enter');
    const card = main(page).getByRole('article', { name: 'Rechargeable Headlamp' });
    const add = card.locator('.sf-add-to-cart');
    await expect(add).toHaveText('Add to cart');
    await add.click();
    await expect(add).toHaveText('Added');
    // Clicks wait while a change runs: the button is disabled meanwhile.
    await add.click();
    await add.click();
    await expect(page.getByRole('link', { name: 'Cart, 3 items' })).toBeVisible();
    await expect(add).toHaveText('Add to cart', { timeout: 10_000 });
    await page.getByRole('link', { name: /^Cart/ }).click();
    await expect(main(page).getByRole('heading', { level: 1, name: 'Your cart' })).toBeVisible();
    const line = main(page).getByRole('listitem', { name: 'Rechargeable Headlamp' });
    await expect(line.locator('.sf-cart-notice')).toHaveText('Only 2 left. Lower the quantity to continue.');
    await expect(line.getByRole('button', { name: 'More Rechargeable Headlamp' })).toBeDisabled();
    await expect(line.getByText('$39.90 each')).toBeVisible();
    const summary = main(page).getByRole('complementary', { name: 'Summary' });
    await expect(summary.locator('.sf-cart-subtotal')).toHaveText('Subtotal$119.70');
    await expect(summary.getByText('One item needs your attention before checkout.')).toBeVisible();
    await expect(summary.getByRole('button', { name: 'Checkout' })).toBeDisabled();
    await shoot(page, `cart-${language}`);

    // Down to what is left, the line no longer blocks.
    await line.getByRole('button', { name: 'Fewer Rechargeable Headlamp' }).click();
    await expect(line.locator('output')).toHaveText('2');
    await expect(line.locator('.sf-cart-notice')).toHaveCount(0);
    await expect(summary.getByText(/attention before checkout/)).toHaveCount(0);
    await summary.getByRole('button', { name: 'Empty cart' }).click();
    await expect(main(page).getByRole('heading', { name: 'Your cart is empty' })).toBeVisible();
    await expect(summary.getByRole('button', { name: 'Empty cart' })).toBeDisabled();
  });
}

/** The demo's Cordless Impact Driver, from its category, in its default Black; its info column. */
async function openImpactDriver(page: Page) {
  await openStorefront(page);
  await page.getByRole('navigation', { name: 'Main' }).getByRole('link', { name: 'Power Tools' }).click();
  await main(page).getByRole('article', { name: 'Cordless Impact Driver' }).getByRole('link', { name: 'Choose an option' }).click();
  const info = main(page).locator('.sf-product-info');
  await expect(info.locator('.sf-product-meta')).toHaveText('SKU QMH-1042 · Power Tools');
  await expect(info.getByRole('radiogroup', { name: 'Color' }).getByRole('radio', { name: 'Black' })).toHaveAttribute('aria-checked', 'true');
  return info;
}

test('the gallery wraps around both ways, by button, key and thumbnail', async ({ page }) => {
  const info = await openImpactDriver(page);
  await expect(info.locator('.sf-buy-box .sf-price-now')).toHaveText('$189.99');
  await shoot(page, 'product');

  const gallery = main(page).locator('.sf-gallery');
  const caption = gallery.locator('.sf-gallery-caption');
  await expect(caption).toHaveText('1 / 2');
  await gallery.getByRole('button', { name: 'Previous image' }).click();
  await expect(caption).toHaveText('2 / 2');
  await expect(gallery.getByRole('tab').nth(1)).toHaveAttribute('aria-selected', 'true');
  await gallery.getByRole('button', { name: 'Next image' }).click();
  await expect(caption).toHaveText('1 / 2');
  await gallery.getByRole('button', { name: 'Next image' }).press('ArrowLeft');
  await expect(caption).toHaveText('2 / 2');
  await expect(gallery.locator('.sf-gallery-main img')).toHaveAttribute('src', /\/demo\/bench\.svg\?/);
  await gallery.getByRole('tab').first().click();
  await expect(caption).toHaveText('1 / 2');
  await expect(gallery.getByRole('tab').first()).toHaveAttribute('aria-selected', 'true');
});

test('the grouped product changes SKU, price, stock and photos with its Color', async ({ page }) => {
  const info = await openImpactDriver(page);
  const gallery = main(page).locator('.sf-gallery');
  // The blue one has a photo of its own, shown from the first.
  await info.getByRole('radiogroup', { name: 'Color' }).getByRole('radio', { name: 'Blue' }).click();
  await expect(info.locator('.sf-product-meta')).toHaveText('SKU QMH-1043 · Power Tools');
  await expect(info.locator('.sf-buy-box .sf-price-now')).toHaveText('$194.99');
  await expect(info.locator('.sf-buy-box .sf-availability')).toHaveText('Low stock');
  await expect(info.locator('.sf-variant-axis-label')).toHaveText('Color: Blue');
  await expect(page.getByRole('heading', { level: 1, name: 'Cordless Impact Driver' })).toBeVisible();
  await expect(gallery.locator('.sf-gallery-caption')).toHaveCount(0);
  await expect(gallery.locator('.sf-gallery-main img')).toHaveAttribute('src', /\/demo\/driver\.svg\?/);
});

test('a rich text holding markup shows it as text', async ({ page }) => {
  const body = 'Tools <b>that last</b>.\r\n\r\n<img src="x" onerror="document.title=\'hacked\'"> Ask us.';
  const pages = [{ id: 'home', title: 'Home', slug: '', sections: [{ id: 'story', type: 'rich_text', title: 'Our story', body }] }];
  await openStorefront(page, { design: JSON.stringify({ pages }) });
  const text = main(page).locator('.sf-rich-text');
  await expect(text.locator('p')).toHaveText(['Tools <b>that last</b>.', '<img src="x" onerror="document.title=\'hacked\'"> Ask us.']);
  await expect(text.locator('b, img')).toHaveCount(0);
  expect(await page.title()).not.toBe('hacked');
});

test('"In stock only" at page 3 of a live category reloads page 1', async ({ page }) => {
  const owner = await newWorkspaceOwner('storefront-pages');
  const widgets = (await owner.api('POST', '/api/v1/categories', { name: 'Widgets' })) as { id: string };
  const shelf = (await owner.api('POST', '/api/v1/categories', { name: 'Empty Shelf' })) as { id: string };
  await createProducts(owner.api, [
    // Widgets 01-04 are sold out: 20 products in three pages, 16 in stock in two.
    ...Array.from({ length: 20 }, (_, i) => ({
      sku: `WDG-${String(i + 1).padStart(2, '0')}`,
      sales_description: `Widget ${String(i + 1).padStart(2, '0')}`,
      price: `${10 + i}.00`,
      quantity: i < 4 ? 0 : 5,
      category_id: widgets.id,
    })),
    { sku: 'SHF-01', sales_description: 'Shelf Bracket', price: '4.00', quantity: 0, category_id: shelf.id },
  ]);
  const site = (await owner.api('POST', '/api/v1/sites', {
    name: 'Widget World',
    template_code: 'classic',
    currency: 'USD',
    locale: 'en-US',
    timezone: 'UTC',
  })) as { id: string; slug: string };
  await owner.api('POST', `/api/v1/sites/${site.id}/status`, { status: 'live' });
  const workspace = owner.username.replace(/[^a-z0-9]+/g, '-');
  const listings: URL[] = [];
  page.on('request', (request) => {
    const url = new URL(request.url());
    if (url.pathname.endsWith(`/sites/${site.slug}/products`)) listings.push(url);
  });

  await openStorefront(page, { workspace, slug: site.slug, design: JSON.stringify({ name: 'Widget World', navigation: {} }) });
  await page.getByRole('navigation', { name: 'Main' }).getByRole('link', { name: 'Widgets' }).click();
  await expect(main(page).locator('.sf-result-count')).toHaveText('20 products');
  const pagination = main(page).getByRole('navigation', { name: 'Pagination' });
  await pagination.getByRole('button', { name: '3', exact: true }).click();
  await expect(pagination.locator('[aria-current="page"]')).toHaveText('3');
  await expect(main(page).locator('.sf-product-card')).toHaveCount(4);
  await shoot(page, 'category-page-3');

  await main(page).getByRole('checkbox', { name: 'In stock only' }).check();
  await expect(main(page).locator('.sf-result-count')).toHaveText('16 products');
  await expect(pagination.locator('[aria-current="page"]')).toHaveText('1');
  await expect(pagination.getByRole('button', { name: '3', exact: true })).toHaveCount(0);
  await expect(main(page).locator('.sf-product-card')).toHaveCount(8);
  const last = listings.at(-1)!;
  expect([last.searchParams.get('in_stock'), last.searchParams.get('offset')]).toEqual(['true', '0']);

  await page.getByRole('navigation', { name: 'Main' }).getByRole('link', { name: 'Empty Shelf' }).click();
  await expect(main(page).locator('.sf-result-count')).toHaveText('1 product');
  await main(page).getByRole('checkbox', { name: 'In stock only' }).check();
  await expect(main(page).getByRole('heading', { name: 'No products here yet' })).toBeVisible();
  await expect(main(page).getByText('Everything in this category is currently out of stock.')).toBeVisible();
});

/** The demo site's About us page, from the home page's hero. */
async function heroToAbout(page: Page) {
  await main(page).locator('.sf-hero').getByRole('link', { name: 'About us' }).click();
  await expect(main(page).getByRole('heading', { level: 1, name: 'About us' })).toBeVisible();
}

test('the demo site’s home page holds its testimonials, and its hero leads to About us', async ({ page }) => {
  await openStorefront(page);
  await expect(main(page).getByRole('heading', { level: 1 })).toBeVisible();
  await expect(main(page).locator('.sf-testimonial')).toHaveCount(3);
  await shoot(page, 'home');

  await heroToAbout(page);
  await expect(main(page).getByRole('navigation', { name: 'Breadcrumb' })).toHaveText(/Home.*About us/);
  await shoot(page, 'about');
});

test('the demo site’s contact page, from About us, lists its ways to reach the shop', async ({ page }) => {
  await openStorefront(page);
  await heroToAbout(page);
  await main(page).getByRole('link', { name: 'Get directions' }).click();
  const contact = main(page).locator('.sf-contact');
  await expect(contact.getByRole('heading', { name: 'Talk to a specialist' })).toBeVisible();
  await expect(contact.locator('dt')).toHaveText(['Email', 'Phone', 'Address']);
  await expect(contact.getByRole('link', { name: 'Email us' })).toHaveAttribute('href', /^mailto:/);
  await expect(contact.locator('dd a[href^="tel:"]')).not.toHaveAttribute('href', /\s/);
  await shoot(page, 'contact');
});

test('a collection of the demo site shows only its products in the categories the site sells', async ({ page }) => {
  await openStorefront(page);
  await page.getByRole('navigation', { name: 'Main' }).getByRole('link', { name: 'Under $100' }).click();
  await expect(main(page).getByRole('heading', { level: 1, name: 'Under $100' })).toBeVisible();
  await expect(main(page).locator('.sf-listing-hero .sf-eyebrow')).toHaveText('Collection');
  // Of its six products, three are in the categories this site sells.
  await expect(main(page).locator('.sf-result-count')).toHaveText('3 products');
  await shoot(page, 'collection');
});

test('the footer leads to the demo site’s terms of service', async ({ page }) => {
  await openStorefront(page);
  await page.locator('.sf-footer').getByRole('link', { name: 'Terms of service' }).click();
  await expect(main(page).getByRole('heading', { level: 1, name: 'Terms of service' })).toBeVisible();
  await shoot(page, 'legal');
});

test('a search of the demo site that matches nothing says so', async ({ page }) => {
  await openStorefront(page);
  await page.getByRole('search').first().getByRole('searchbox').fill('no such thing');
  await page.getByRole('search').first().getByRole('searchbox').press('Enter');
  await expect(main(page).getByRole('heading', { level: 1, name: 'Results for “no such thing”' })).toBeVisible();
  await expect(main(page).getByRole('heading', { name: 'Nothing matched' })).toBeVisible();
  await shoot(page, 'search-empty');
});
