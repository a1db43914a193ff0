import { expect, test, type Page, type Request } from '@playwright/test';
import { reloadInSpanish } from './support/language';
import { newWorkspaceOwner } from './support/newAccount';
import { signIn } from './support/standIn';

// A site's collections as a workspace owner curates them, on the stand-in, in the test build.
test.use({ viewport: { width: 1280, height: 800 } });

const LAMPS = [
  { sku: 'LMP-1', sales_description: 'Desk Lamp', price: '40.00', quantity: 3, brand: 'Lumen' },
  { sku: 'LMP-2', sales_description: 'Floor Lamp', price: '90.00', quantity: 0, brand: 'Lumen' },
  { sku: 'FAN-1', sales_description: 'Ceiling Fan', price: '150.00', quantity: 2, brand: 'Breeze' },
];
const HAND_PICKED = 'Ofertas de Año';

/**
 * A new owner's site of three products at its Collections page, holding the two lamps hand-picked as "Ofertas de Año"
 * when asked; the collection POSTs the page sends from the start.
 */
async function openCollections(page: Page, { withHandPicked = false } = {}) {
  const owner = await newWorkspaceOwner('commerce-collections');
  const products = (await Promise.all(LAMPS.map((product) => owner.api('POST', '/api/v1/products', product)))) as { id: string }[];
  const site = (await owner.api('POST', '/api/v1/sites', { name: 'Lights', template_code: 'classic', currency: 'USD', locale: 'en-US', timezone: 'UTC' })) as { id: string };
  if (withHandPicked)
    await owner.api('POST', `/api/v1/sites/${site.id}/collections`, { title: HAND_PICKED, slug: 'ofertas-de-ano', kind: 'manual', rules: {}, sort: 'manual', product_ids: products.slice(0, 2).map((product) => product.id) });
  const posts: Request[] = [];
  page.on('request', (request) => {
    if (request.method() === 'POST' && new URL(request.url()).pathname.startsWith(`/api/v1/sites/${site.id}/collections`)) posts.push(request);
  });

  await signIn(page, owner.username);
  await expect(page).toHaveURL(/\/dashboard$/);
  await page.goto('/suite/ecommerce');
  await page.getByRole('navigation').getByRole('button', { name: /^Collections/ }).click();
  await expect(withHandPicked ? page.getByRole('article', { name: HAND_PICKED }) : page.getByText('No collections yet')).toBeVisible();
  return posts;
}

test('a hand-picked collection takes its address from its title and keeps the order set', async ({ page }) => {
  const posts = await openCollections(page);
  await page.getByRole('button', { name: 'New collection' }).click();
  const editor = page.getByRole('dialog', { name: 'Untitled collection' });
  await editor.getByLabel('Title', { exact: true }).fill(HAND_PICKED);
  const dialog = page.getByRole('dialog', { name: HAND_PICKED });
  await expect(dialog.getByText('Shoppers reach it at /collections/ofertas-de-ano')).toBeVisible();
  await expect(dialog.getByText('Pick at least one product.')).toBeVisible();
  await dialog.getByRole('searchbox', { name: 'Search the catalog…' }).fill('lamp');
  await dialog.getByRole('button', { name: /Desk Lamp/ }).click();
  await dialog.getByRole('button', { name: /Floor Lamp/ }).click();
  await dialog.getByRole('button', { name: 'Move up' }).last().click();
  await dialog.getByRole('button', { name: 'Create collection' }).click();
  await expect(dialog).toBeHidden();
  const created = posts.find((request) => request.url().endsWith('/collections'))!.postDataJSON();
  expect(created).toMatchObject({ title: HAND_PICKED, slug: 'ofertas-de-ano', kind: 'manual', rules: {} });
  expect(created.product_ids).toHaveLength(2);
  const card = page.getByRole('article', { name: HAND_PICKED });
  await expect(card).toContainText('/collections/ofertas-de-ano');
  await expect(card).toContainText('2 picked · The order I set');
});

// The app stays English whatever the interface language.
// The removal takes the hand-picked collection this test arranges anyway: a sign-in costs more than the checks.
test('a rules preview counts only whole conditions, a taken address is refused, and a removal asks first; under a Spanish interface it stays English', async ({ page }) => {
  const posts = await openCollections(page, { withHandPicked: true });
  const previews = () => posts.filter((request) => request.url().endsWith('/preview'));
  await page.getByRole('button', { name: 'New collection' }).click();
  const rules = page.getByRole('dialog');
  await rules.getByRole('tab', { name: 'By rules' }).click();
  await expect(rules.getByText('Add at least one condition.')).toBeVisible();
  await expect(rules.getByText(/products? match/)).toBeVisible();
  const counted = previews().length;
  // A brand typed without Enter is no condition: the next count, for a checked box, leaves it out.
  await rules.getByLabel('Add a brand').pressSequentially('Lumen');
  await rules.getByRole('checkbox', { name: 'Only products in stock' }).check();
  await expect(rules.getByText('2 products match')).toBeVisible();
  expect(previews().slice(counted).map((request) => request.postDataJSON().rules)).toEqual([{ in_stock_only: true }]);
  await rules.getByLabel('Add a brand').press('Enter');
  await expect(rules.getByText('1 product match')).toBeVisible();
  expect(previews().at(-1)!.postDataJSON()).toEqual({ rules: { brands: ['Lumen'], in_stock_only: true }, sort: 'featured', sample_size: 6 });
  await rules.getByLabel('Title', { exact: true }).fill('Ofertas de ano');
  await rules.getByRole('button', { name: 'Create collection' }).click();
  await expect(page.getByRole('dialog').getByRole('alert')).toHaveText('A collection with this address already exists on this site.');
  await page.getByRole('dialog').getByLabel('Address').fill('lumen-in-stock');
  await page.getByRole('dialog').getByRole('button', { name: 'Create collection' }).click();
  await expect(page.getByRole('article', { name: 'Ofertas de ano' })).toContainText('Lumen · in stock');

  const card = page.getByRole('article', { name: HAND_PICKED });
  await card.getByRole('button', { name: `Remove ${HAND_PICKED}` }).click();
  await card.getByRole('button', { name: 'Keep' }).click();
  await expect(card).toBeVisible();
  await card.getByRole('button', { name: `Remove ${HAND_PICKED}` }).click();
  await card.getByRole('button', { name: 'Remove', exact: true }).click();
  await expect(page.getByRole('status')).toHaveText(`“${HAND_PICKED}” was removed.`);
  await expect(page.getByRole('article', { name: HAND_PICKED })).toHaveCount(0);

  await reloadInSpanish(page);
  await page.getByRole('navigation').getByRole('button', { name: /^Collections/ }).click();
  await expect(page.getByRole('article', { name: 'Ofertas de ano' })).toContainText('Lumen · in stock');
  await page.getByRole('button', { name: 'New collection' }).click();
  const untitled = page.getByRole('dialog', { name: 'Untitled collection' });
  await expect(untitled.getByText('Pick at least one product.')).toBeVisible();
  await expect(untitled.getByRole('searchbox', { name: 'Search the catalog…' })).toBeVisible();
  await untitled.getByRole('tab', { name: 'By rules' }).click();
  await expect(untitled.getByText('Add at least one condition.')).toBeVisible();
  await expect(untitled.getByRole('checkbox', { name: 'Only products in stock' })).toBeVisible();
  await expect(untitled.getByRole('button', { name: 'Create collection' })).toBeVisible();
});
