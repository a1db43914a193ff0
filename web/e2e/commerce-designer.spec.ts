import { expect, test } from '@playwright/test';
import { arrangeSite, chooseSite, designTab, openDesign, previewFrame, saveButton, sitePuts, storedSite } from './support/designerPage';
import { reloadInSpanish } from './support/language';
import { newWorkspaceOwner } from './support/newAccount';
import { createProducts } from './support/openSuiteInventory';
import { startHarness } from './support/harnessServer';

// The e-commerce app's Design page as a workspace owner uses it, on the stand-in, in the test build.
// The app stays English whatever the interface language.
test.use({ viewport: { width: 1280, height: 800 } });

test('a primary color that is no color blocks saving until it is fixed; a short secondary is kept as typed; under a Spanish interface it stays English', async ({ page }) => {
  const owner = await newWorkspaceOwner('commerce-designer');
  const site = await arrangeSite(owner, 'Harbor Draft');
  const puts = sitePuts(page);
  await openDesign(page, owner);
  await expect(page.getByText('Harbor Draft is draft: changes stay private until it is published from Sites.')).toBeVisible();

  await designTab(page, 'Brand').click();
  await page.getByLabel('Primary hex').fill('#12');
  await expect(saveButton(page)).toBeDisabled();
  await expect(saveButton(page)).toHaveAttribute('title', 'Fix the highlighted issues first');
  await expect(page.getByText('Unsaved changes')).toBeVisible();
  await expect(designTab(page, 'Brand')).toHaveText('Brand1');
  const warning = page.getByRole('alert').filter({ hasText: 'One thing to fix before saving: Primary color must be a hex value like #16875e.' });
  await expect(warning).toBeVisible();
  await expect(warning.getByRole('button')).toHaveCount(0);
  await designTab(page, 'Pages').click();
  await warning.getByRole('button', { name: 'Open Brand' }).click();
  await expect(designTab(page, 'Brand')).toHaveAttribute('aria-selected', 'true');
  // The picker keeps the preset's primary until a whole colour is typed.
  await expect(page.getByLabel('Primary color')).toHaveValue('#16875e');

  await page.getByLabel('Primary hex').fill('#0e6b4a');
  await expect(warning).toBeHidden();
  await page.getByLabel('Secondary hex').fill('#ABC');
  await expect(page.getByLabel('Secondary hex')).toHaveValue('#ABC');
  await expect(page.getByLabel('Secondary color')).toHaveValue('#aabbcc');
  await saveButton(page).click();
  await expect(page.getByRole('status').filter({ hasText: 'Design saved. It goes live when the site is published from Sites.' })).toBeVisible();
  // Stored as typed and read back as the designer reads it: nothing is left to save.
  await expect(page.getByText('Unsaved changes')).toBeHidden();
  await expect(saveButton(page)).toBeDisabled();
  await expect(page.getByLabel('Secondary hex')).toHaveValue('#abc');

  expect(puts).toHaveLength(1);
  expect(Object.keys(puts[0]!.postDataJSON())).toEqual(['row_version', 'theme']);
  expect((await storedSite(owner, site.id)).theme).toEqual({ preset: 'classic', primary: '#0e6b4a', radius: 'md', header: 'sticky', colors: { secondary: '#ABC' } });

  await reloadInSpanish(page);
  await page.getByRole('navigation').getByRole('button', { name: /^Design/ }).click();
  await expect(page.getByRole('heading', { level: 1, name: 'Design' })).toBeVisible();
  await expect(page.getByText('Harbor Draft is draft: changes stay private until it is published from Sites.')).toBeVisible();
  await designTab(page, 'Brand').click();
  await page.getByLabel('Primary hex').fill('#12');
  await expect(saveButton(page)).toHaveAttribute('title', 'Fix the highlighted issues first');
  await expect(page.getByText('Unsaved changes')).toBeVisible();
  await expect(page.getByRole('alert').filter({ hasText: 'One thing to fix before saving: Primary color must be a hex value like #16875e.' })).toBeVisible();
});

test('a font choice loads one stylesheet; a preset brings its whole look back but keeps the favicon; saved on a live site', async ({ page }) => {
  const owner = await newWorkspaceOwner('commerce-designer');
  const site = await arrangeSite(owner, 'Harbor Live', { live: true });
  await openDesign(page, owner);
  await expect(page.getByText('Harbor Live is live: saved changes reach shoppers within a minute.')).toBeVisible();
  const fonts = page.locator('head link#sf-theme-fonts');
  await expect(page.locator('.dz-preview .sf-root')).toBeVisible();
  await expect(fonts).toHaveCount(0);

  await designTab(page, 'Brand').click();
  await page.getByLabel('Favicon URL').fill('https://cdn.example.com/harbor-icon.png');
  await page.getByLabel('Cards hex').fill('#fafafa');
  await page.getByLabel('Headings').selectOption('Sora');
  await expect(page.getByText(/^Custom pairing\./)).toBeVisible();
  await expect(fonts).toHaveCount(1);
  await expect(fonts).toHaveAttribute('href', /family=Sora:wght@400;500;600;700;800&display=swap$/);
  await page.getByLabel('Body text').selectOption('Lora');
  await expect(fonts).toHaveCount(1);
  await expect(fonts).toHaveAttribute('href', /family=Sora:.*&family=Lora:/);

  await designTab(page, 'Theme').click();
  await page.getByRole('radiogroup', { name: 'Theme' }).getByRole('radio', { name: /Boutique/ }).click();
  await expect(page.getByRole('radio', { name: /Boutique/ })).toHaveAttribute('aria-checked', 'true');
  await expect(page.getByRole('tablist', { name: 'Header style' }).getByRole('tab', { name: 'Minimal' })).toHaveAttribute('aria-selected', 'true');
  await designTab(page, 'Brand').click();
  await expect(page.getByLabel('Cards hex')).toHaveValue('');
  await expect(page.getByLabel('Primary hex')).toHaveValue('#7457c7');
  await expect(page.getByLabel('Favicon URL')).toHaveValue('https://cdn.example.com/harbor-icon.png');
  await expect(page.getByText(/^Using the Boutique pairing\./)).toBeVisible();
  await expect(fonts).toHaveAttribute('href', /family=Playfair\+Display:.*&family=Lora:/);

  await saveButton(page).click();
  await expect(page.getByRole('status').filter({ hasText: 'Design saved. Shoppers see the new look within a minute.' })).toBeVisible();
  expect((await storedSite(owner, site.id)).theme).toEqual({
    preset: 'boutique',
    primary: '#7457c7',
    radius: 'lg',
    header: 'minimal',
    favicon_url: 'https://cdn.example.com/harbor-icon.png',
  });
});

test('a save that lost to a change made elsewhere keeps the edits; replacing it writes the design alone, the other change stays', async ({ page }) => {
  const owner = await newWorkspaceOwner('commerce-designer');
  const site = await arrangeSite(owner, 'Harbor Race');
  const puts = sitePuts(page);
  await openDesign(page, owner, 'es');
  await page.getByRole('tablist', { name: 'Corners' }).getByRole('tab', { name: 'Soft' }).click();
  await expect(page.getByText('Unsaved changes')).toBeVisible();
  await owner.api('PUT', `/api/v1/sites/${site.id}`, { contact_phone: '+1 207 555-0142', row_version: site.row_version });

  await saveButton(page).click();
  const conflict = page.getByRole('alert').filter({ hasText: 'This site’s design was saved elsewhere since you started editing.' });
  await expect(conflict).toBeVisible();
  await expect(page.getByText('Unsaved changes')).toBeVisible();
  await expect(page.getByRole('tablist', { name: 'Corners' }).getByRole('tab', { name: 'Soft' })).toHaveAttribute('aria-selected', 'true');
  expect((await storedSite(owner, site.id)).theme).toEqual({});

  await conflict.getByRole('button', { name: 'Replace it' }).click();
  await expect(page.getByRole('status').filter({ hasText: 'Design saved.' })).toBeVisible();
  expect(puts.map((put) => put.postDataJSON().row_version)).toEqual([site.row_version, site.row_version + 1]);
  expect(Object.keys(puts[1]!.postDataJSON())).toEqual(['row_version', 'theme']);
  expect(await storedSite(owner, site.id)).toMatchObject({ contact_phone: '+1 207 555-0142', theme: { radius: 'lg' } });
});

test('switching site with unsaved edits says so once and shows the other site design; without edits it says nothing', async ({ page }) => {
  const owner = await newWorkspaceOwner('commerce-designer');
  await arrangeSite(owner, 'Harbor North', { live: true });
  await arrangeSite(owner, 'Harbor South', { extra: { theme: { preset: 'flash' } } });
  await openDesign(page, owner);
  const notice = page.getByRole('status').filter({ hasText: 'Switched site; the unsaved design changes of the previous site were discarded.' });

  await chooseSite(page, 'Harbor South');
  await expect(page.getByText('Harbor South is draft: changes stay private until it is published from Sites.')).toBeVisible();
  await expect(notice).toHaveCount(0);
  await expect(page.getByRole('radio', { name: /Flash Sale/ })).toHaveAttribute('aria-checked', 'true');

  await page.getByRole('radio', { name: /Wholesale B2B/ }).click();
  await chooseSite(page, 'Harbor North');
  await expect(notice).toHaveCount(1);
  await expect(page.getByRole('radio', { name: /Classic Retail/ })).toHaveAttribute('aria-checked', 'true');
  await expect(page.getByText('Unsaved changes')).toBeHidden();
  await notice.getByRole('button', { name: 'Dismiss' }).click();

  await chooseSite(page, 'Harbor South');
  await expect(page.getByRole('radio', { name: /Flash Sale/ })).toHaveAttribute('aria-checked', 'true');
  await expect(notice).toHaveCount(0);
});

test('selecting a page shows it in the preview, and selecting it again brings the preview back to it', async ({ page }) => {
  const owner = await newWorkspaceOwner('commerce-designer');
  await arrangeSite(owner, 'Harbor Pages');
  await openDesign(page, owner);
  const frame = previewFrame(page);
  const about = frame.getByText('Tell shoppers who you are, what you sell and why they should buy from you.');
  await designTab(page, 'Pages').click();
  await expect(frame.getByRole('heading', { name: 'Welcome to Harbor Pages' })).toBeVisible();

  const chips = page.getByRole('tablist', { name: 'Pages' });
  await chips.getByRole('tab', { name: /About us/ }).click();
  await expect(about).toBeVisible();
  await frame.getByRole('link', { name: 'Harbor Pages home' }).click();
  await expect(about).toBeHidden();
  await chips.getByRole('tab', { name: /About us/ }).click();
  await expect(about).toBeVisible();
  // Other tabs leave the preview where the shopper side took it.
  await designTab(page, 'Menus').click();
  await expect(about).toBeVisible();
});

test.describe('the preview on a wide screen', () => {
  test.use({ viewport: { width: 1920, height: 1080 } });

  test("a live site on the service shows its live catalog, in a tablet's and a phone's width", async ({ page }) => {
    const owner = await newWorkspaceOwner('commerce-designer');
    await createProducts(owner.api, [{ sku: 'LNT-1', sales_description: 'Storm Lantern', price: '42.00', quantity: 5, brand: 'Harbor' }]);
    await arrangeSite(owner, 'Harbor Lights', { live: true });
    await openDesign(page, owner);
    const preview = page.getByRole('region', { name: 'Preview' });
    await expect(preview.getByText('What shoppers will see after you save · live catalog')).toBeVisible();
    await expect(preview.getByText('Live catalog', { exact: true })).toBeVisible();
    await expect(previewFrame(page).getByText('Storm Lantern').first()).toBeVisible();

    const widthOf = async () => (await previewFrame(page).boundingBox())!.width;
    const desktop = await widthOf();
    await preview.getByRole('tab', { name: 'Tablet' }).click();
    await expect.poll(widthOf).toBe(820);
    await preview.getByRole('tab', { name: 'Mobile' }).click();
    await expect.poll(widthOf).toBe(390);
    await preview.getByRole('tab', { name: 'Desktop' }).click();
    await expect.poll(widthOf).toBe(desktop);
    expect(desktop).toBeGreaterThan(820);
  });
});

test.describe('the storefront preview on its harness, on demo data', () => {
  let harness: Awaited<ReturnType<typeof startHarness>>;
  test.beforeAll(async () => {
    harness = await startHarness('apps-harness');
  });
  test.afterAll(async () => {
    await harness.close();
  });

  test('a draft site shows the demo catalog and says why', async ({ page }) => {
    await page.addInitScript(() => localStorage.setItem('qmh_commerce_current_site', 'site-demo-draft'));
    await page.goto(`${harness.url}?app=storefront-preview&workspace=harbor-goods`);
    await expect(page.getByText('Demo catalog', { exact: true })).toBeVisible();
    await expect(page.locator('.preview-notices')).toHaveText("This site is draft. Shoppers can't see it until it is published from Sites, so the preview uses demo catalog data.");
    await expect(page.locator('.preview-frame .sf-root')).toBeVisible();
  });

  test('a live site on demo site services says the preview is on demo data', async ({ page }) => {
    await page.goto(`${harness.url}?app=storefront-preview&workspace=harbor-goods`);
    await expect(page.getByText('QMH Tools', { exact: true }).first()).toBeVisible();
    await expect(page.getByText('Demo catalog', { exact: true })).toBeVisible();
    await expect(page.locator('.preview-notices')).toHaveText("Previewing on demo catalog data. Open this module from the QMH app to see the site's real catalog.");
  });

  test('without sites it offers the way to Sites', async ({ page }) => {
    await page.addInitScript(() => localStorage.setItem('qmh_commerce_sites', '[]'));
    await page.goto(`${harness.url}?app=storefront-preview`);
    await expect(page.getByRole('heading', { name: 'No site to preview' })).toBeVisible();
    await page.getByRole('button', { name: 'Go to Sites' }).click();
    await expect(page.getByText('Sites requested: 1')).toBeVisible();
  });
});
