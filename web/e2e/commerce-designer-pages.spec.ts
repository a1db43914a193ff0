import { expect, test, type Page } from '@playwright/test';
import { arrangeSite, designTab, openDesign, saveButton, storedSite, type Language, type Owner } from './support/designerPage';
import { reloadInSpanish } from './support/language';
import { newWorkspaceOwner } from './support/newAccount';

// The designer's Pages and Menus tabs as a workspace owner builds a site's pages, on the stand-in, in the test build.
// The e-commerce app stays English whatever the interface language.
test.use({ viewport: { width: 1280, height: 800 } });

interface StoredDesign {
  pages: { slug: string }[];
  navigation: { header?: { label: string }[] };
}

const standardPage = (slug: string, title: string) => ({ id: `page-${slug}`, slug, title, kind: 'standard', sections: [{ id: `text-${slug}`, type: 'rich_text', body: `About ${title}.`, align: 'left' }] });
const homePage = { id: 'home', slug: '', title: 'Home', kind: 'home', sections: [{ id: 'hero', type: 'hero', title: 'Welcome', align: 'left' }] };

async function openTab(page: Page, owner: Owner, language: Language, tab: 'Pages' | 'Menus') {
  await openDesign(page, owner, language);
  await designTab(page, tab).click();
}

const storedDesign = async (owner: Owner, id: string) => (await storedSite(owner, id)) as unknown as StoredDesign;
const savedNotice = (page: Page) => page.getByRole('status').filter({ hasText: 'Design saved.' });
const pageChips = (page: Page) => page.getByRole('tablist', { name: 'Pages' }).getByRole('tab');

test('new pages take free addresses and a typed address becomes a slug, saved; under a Spanish interface it stays English', async ({ page }) => {
  const owner = await newWorkspaceOwner('designer-pages');
  const site = await arrangeSite(owner, 'Harbor Tools');
  await openTab(page, owner, 'en', 'Pages');

  for (let round = 0; round < 2; round += 1) {
    await page.getByRole('button', { name: 'Add page' }).click();
    await page.getByRole('textbox', { name: 'New page title' }).fill('Shipping & returns');
    await page.getByRole('button', { name: 'Create' }).click();
  }
  await expect(pageChips(page).filter({ hasText: '/shipping-returns-2' })).toHaveAttribute('aria-selected', 'true');
  await expect(pageChips(page).filter({ hasText: /\/shipping-returns$/ })).toHaveCount(1);
  await expect(page.getByLabel(/^Text/)).toHaveValue('Write the content of this page here.');

  await pageChips(page).filter({ hasText: 'About us' }).click();
  const address = page.getByRole('textbox', { name: 'Page address' });
  await address.fill('About Us');
  await expect(address).toHaveValue('about-us');
  await address.fill('');
  await address.pressSequentially('about us');
  await expect(address).toHaveValue('about-us');

  await saveButton(page).click();
  await expect(savedNotice(page)).toBeVisible();
  const stored = await storedDesign(owner, site.id);
  expect(stored.pages.map((entry) => entry.slug)).toEqual(['', 'about-us', 'contact', 'shipping-returns', 'shipping-returns-2']);

  await reloadInSpanish(page);
  await page.getByRole('navigation').getByRole('button', { name: /^Design/ }).click();
  await designTab(page, 'Pages').click();
  await expect(pageChips(page)).toHaveCount(5);
  await pageChips(page).filter({ hasText: 'About us' }).click();
  await expect(page.getByRole('textbox', { name: 'Page address' })).toHaveValue('about-us');
  await page.getByRole('button', { name: 'Add page' }).click();
  await expect(page.getByRole('textbox', { name: 'New page title' })).toBeVisible();
  await expect(page.getByRole('button', { name: 'Create' })).toBeVisible();
});

test('the third section dragged onto the first row leads the page, and a page holds at most 20 sections', async ({ page }) => {
  const owner = await newWorkspaceOwner('designer-sections');
  await arrangeSite(owner, 'Harbor Tools');
  await openTab(page, owner, 'es', 'Pages');

  const rows = page.locator('.dz-section-row');
  await expect(rows).toHaveCount(4);
  const labels = () => rows.locator('.dz-section-text strong').allTextContents();
  expect(await labels()).toEqual(['Hero', 'Collections', 'Products', 'Products']);
  await rows.nth(2).getByLabel('Drag to reorder').dragTo(rows.nth(0));
  await expect(rows.nth(0)).toContainText('Featured · 8 products');
  expect(await labels()).toEqual(['Products', 'Hero', 'Collections', 'Products']);

  const addSection = page.getByRole('button', { name: 'Add section' });
  for (let count = 4; count < 20; count += 1) {
    await addSection.click();
    await page.getByRole('menuitem', { name: /^Contact/ }).click();
  }
  await expect(page.getByRole('heading', { name: 'Sections · 20' })).toBeVisible();
  await expect(addSection).toBeDisabled();
  for (const duplicate of await page.getByRole('button', { name: 'Duplicate' }).all()) await expect(duplicate).toBeDisabled();
});

test('a site of 30 pages takes no more, and a fresh quote blocks saving until it has text and an author', async ({ page }) => {
  const owner = await newWorkspaceOwner('designer-limits');
  await arrangeSite(owner, 'Harbor Tools', { extra: { pages: [homePage, ...Array.from({ length: 29 }, (_, n) => standardPage(`info-${n + 1}`, `Info ${n + 1}`))] } });
  await openTab(page, owner, 'en', 'Pages');

  const addPage = page.getByRole('button', { name: 'Add page' });
  await expect(pageChips(page)).toHaveCount(30);
  await expect(addPage).toBeDisabled();
  await expect(addPage).toHaveAttribute('title', 'At most 30 pages');

  await page.getByRole('button', { name: 'Add section' }).click();
  await page.getByRole('menuitem', { name: /^Testimonials/ }).click();
  await page.getByRole('button', { name: 'Add quote' }).click();
  const save = saveButton(page);
  await expect(save).toBeDisabled();
  await expect(save).toHaveAttribute('title', 'Fix the highlighted issues first');
  await expect(page.getByText('One thing to fix before saving: Home › testimonials: quote 2 needs text and an author.')).toBeVisible();
  await expect(page.locator('.dz-section-row').last().getByText('Fix')).toBeVisible();
  const second = page.getByRole('group', { name: 'Quote 2' });
  await second.getByRole('textbox', { name: 'Quote 2' }).fill('Fast and friendly.');
  await expect(save).toBeDisabled();
  await second.getByRole('textbox', { name: 'Author' }).fill('Rosa');
  await expect(save).toBeEnabled();
});

test('a header of 7 links takes the missing pages up to 8, saved', async ({ page }) => {
  const owner = await newWorkspaceOwner('designer-menus');
  const header = [{ label: 'Shipping', link: { type: 'page', target: 'shipping' } }, ...Array.from({ length: 6 }, (_, n) => ({ label: `Search ${n + 1}`, link: { type: 'search', target: `tool ${n + 1}` } }))];
  const site = await arrangeSite(owner, 'Harbor Tools', {
    extra: {
      pages: [homePage, standardPage('shipping', 'Shipping'), standardPage('warranty', 'Warranty'), standardPage('faq', 'FAQ'), standardPage('stores', 'Our stores')],
      navigation: { header, footer: [] },
    },
  });
  await openTab(page, owner, 'en', 'Menus');

  const headerMenu = page.getByRole('region', { name: 'Header menu' });
  await expect(headerMenu.getByText('7 / 8')).toBeVisible();
  await headerMenu.getByRole('button', { name: 'Add 3 pages' }).click();
  await expect(headerMenu.getByText('8 / 8')).toBeVisible();
  await expect(headerMenu.getByRole('textbox', { name: 'Link 8 label' })).toHaveValue('Warranty');
  await expect(headerMenu.getByRole('button', { name: /^Add .*page/ })).toHaveCount(0);
  await expect(headerMenu.getByRole('button', { name: 'Add link' })).toBeDisabled();

  await saveButton(page).click();
  await expect(savedNotice(page)).toBeVisible();
  const stored = await storedDesign(owner, site.id);
  expect(stored.navigation.header?.map((item) => item.label)).toEqual([...header.map((item) => item.label), 'Warranty']);
});
