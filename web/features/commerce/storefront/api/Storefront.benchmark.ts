// The public storefront client with the large seed published on the live site (every category shown).
// Prints median times and answer sizes; nothing here is asserted about speed.
import { beforeAll, expect, it } from 'vitest';
import { medianMs } from '../../../../core/session/testing/medianMs';
import { resetStandIn } from '../../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../../core/session/testing/signInToStandIn';
import { HARBOR } from '../../../../core/session/testing/standInStores';
import { createSitesApi } from '../../api/SitesApi';
import { createStorefrontApi } from './createStorefrontApi';
import { productQueryString, storefrontBaseUrl } from './storefrontRequest';
import type { ProductQuery } from './StorefrontService';

const LIVE_SITE = '5eed0000-0000-4000-8000-0000000c5001';
const address = () => ({ baseUrl: process.env.QMH_STANDIN_URL!, workspaceSlug: 'harbor-goods', siteSlug: 'harbor-tools' });

beforeAll(async () => {
  await resetStandIn('large');
  await signInToStandIn('olivia.owner', HARBOR);
  await createSitesApi().update(LIVE_SITE, { catalogConfig: {} });
});

async function bytesOf(query: ProductQuery): Promise<number> {
  const response = await fetch(`${storefrontBaseUrl(address())}/products?${productQueryString(query)}`);
  expect(response.ok).toBe(true);
  return (await response.arrayBuffer()).byteLength;
}

const kb = (bytes: number) => `${(bytes / 1024).toFixed(1)} KiB`;

it('reads category pages, a search and a price sort of the large catalogue', async () => {
  const api = createStorefrontApi(address());
  const categories = await api.categories();
  const largest = [...categories].sort((a, b) => b.productCount - a.productCount)[0];
  const figure = async (label: string, query: ProductQuery) =>
    `${label}: median ${(await medianMs(15, () => api.products(query))).toFixed(1)} ms, ${kb(await bytesOf(query))}`;
  const lines = [
    `${categories.length} categories, the largest ${largest.name} with ${largest.productCount} products; categories: median ${(await medianMs(15, () => api.categories())).toFixed(1)} ms`,
    await figure('category page 1', { categoryId: largest.id }),
    await figure('category page 50', { categoryId: largest.id, page: 50 }),
    await figure('category page 1, in stock only', { categoryId: largest.id, inStockOnly: true }),
    await figure('search "hinge"', { q: 'hinge' }),
    await figure('all products by price, lowest first', { sort: 'price_asc' }),
    await figure('all products by price, highest first, page 100', { sort: 'price_desc', page: 100 }),
  ];
  console.log(['Public storefront over the API, large seed on the live site:', ...lines].join('\n  '));
});
