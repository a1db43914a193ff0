// The catalogue source and a site's products over REST with 10,009 products in the workspace.
// Prints median times and answer sizes; nothing here is asserted about speed.
import { beforeAll, expect, it } from 'vitest';
import { medianMs } from '../../../core/session/testing/medianMs';
import { resetStandIn } from '../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../core/session/testing/signInToStandIn';
import { HARBOR } from '../../../core/session/testing/standInStores';
import { createCatalogSourceApi } from './CatalogSourceApi';
import { EMPTY_COLLECTION_RULES } from '../model/collection';
import { createSiteCatalogApi } from './SiteCatalogApi';
import { createSiteCollectionsApi } from './SiteCollectionsApi';

const LIVE_SITE = '5eed0000-0000-4000-8000-0000000c5001';
let token = '';

beforeAll(async () => {
  await resetStandIn('large');
  token = await signInToStandIn('olivia.owner', HARBOR);
});

async function bytesOf(path: string, body?: unknown): Promise<number> {
  const response = await fetch(`${process.env.QMH_STANDIN_URL}${path}`, {
    method: body === undefined ? 'GET' : 'POST',
    headers: { Authorization: `Bearer ${token}`, 'X-Tenant-ID': HARBOR, 'Content-Type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  expect(response.ok).toBe(true);
  return (await response.arrayBuffer()).byteLength;
}

const kb = (bytes: number) => `${(bytes / 1024).toFixed(1)} KiB`;

it('reads the catalogue source and a site page of 10,009 products', async () => {
  const source = createCatalogSourceApi();
  const catalog = createSiteCatalogApi();
  expect((await source.products()).length).toBe(10_009);
  const lines = [
    `GET /api/v1/products (whole catalogue): ${kb(await bytesOf('/api/v1/products'))}`,
    `GET /api/v1/categories: ${kb(await bytesOf('/api/v1/categories'))}`,
    `catalogue categories (both requests at once): median ${(await medianMs(5, () => source.categories())).toFixed(0)} ms`,
    `catalogue products: median ${(await medianMs(5, () => source.products())).toFixed(0)} ms`,
    `site products, page 1 of 25: median ${(await medianMs(15, () => catalog.list(LIVE_SITE, { page: 1, pageSize: 25 }))).toFixed(1)} ms, ${kb(await bytesOf(`/api/v1/sites/${LIVE_SITE}/products?limit=25&offset=0`))}`,
    `site products, page 200 of 25: median ${(await medianMs(15, () => catalog.list(LIVE_SITE, { page: 200, pageSize: 25 }))).toFixed(1)} ms`,
    `site products, search "hinge": median ${(await medianMs(15, () => catalog.list(LIVE_SITE, { q: 'hinge', pageSize: 25 }))).toFixed(1)} ms, ${kb(await bytesOf(`/api/v1/sites/${LIVE_SITE}/products?limit=25&offset=0&q=hinge`))}`,
    `site summary: median ${(await medianMs(15, () => catalog.summary(LIVE_SITE))).toFixed(1)} ms`,
  ];
  const thousand = (await catalog.list(LIVE_SITE, { pageSize: 200, page: 1 })).items.map((product) => product.id);
  for (let page = 2; thousand.length < 1000; page += 1) thousand.push(...(await catalog.list(LIVE_SITE, { pageSize: 200, page })).items.map((product) => product.id));
  const bulkBody = { product_ids: thousand, clear_override: true };
  lines.push(
    `bulk "Follow category" on 1,000 products: median ${(await medianMs(5, () => catalog.bulk(LIVE_SITE, { productIds: thousand, clearOverride: true }))).toFixed(1)} ms, answer ${kb(await bytesOf(`/api/v1/sites/${LIVE_SITE}/products/bulk`, bulkBody))}`,
  );
  const collections = createSiteCollectionsApi();
  const rules = { ...EMPTY_COLLECTION_RULES, inStockOnly: true, priceMin: 10 };
  const previewBody = { rules: { in_stock_only: true, price_min: '10.00' }, sort: 'featured', sample_size: 6 };
  lines.push(
    `rules preview (in stock, from 10): median ${(await medianMs(15, () => collections.preview(LIVE_SITE, rules))).toFixed(1)} ms, answer ${kb(await bytesOf(`/api/v1/sites/${LIVE_SITE}/collections/preview`, previewBody))}`,
  );
  console.log(['Site catalogue over the API, 10,009 products in the workspace:', ...lines].join('\n  '));
});
