// Listing and searching 10,000 products of one store through the REST service against the stand-in.
// Prints median times; nothing here is asserted about speed.
import { beforeAll, expect, it } from 'vitest';
import { createInventoryHostApi } from '../../../core/session/createInventoryHostApi';
import type { Store } from '../../../core/session/Store';
import { resetStandIn } from '../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../core/session/testing/signInToStandIn';
import { createProductService } from './createProductService';
import type { ProductSearchQuery } from './ProductsService';

const HARBOR = '5eed0000-0000-4000-8000-00000000a001';
const MAIN_ID = '5eed0000-0000-4000-8000-00000000c001';
const MAIN: Store = { id: MAIN_ID, name: 'Harbor Main Store', shortName: 'Harbor', location: '', warehouse: 'Central', inventoryFactor: 1, revenueFactor: 1, apiLocationId: MAIN_ID };

async function median(runs: number, work: () => Promise<unknown>): Promise<number> {
  await work();
  const times: number[] = [];
  for (let i = 0; i < runs; i += 1) {
    const start = performance.now();
    await work();
    times.push(performance.now() - start);
  }
  times.sort((a, b) => a - b);
  return times[Math.floor(times.length / 2)];
}

beforeAll(async () => {
  await resetStandIn('large');
  await signInToStandIn('olivia.owner', HARBOR);
});

it('lists and searches 10,000 products', async () => {
  const products = createProductService(MAIN, createInventoryHostApi(HARBOR));
  expect(await products.list()).toHaveLength(10_009);

  const searches: Array<[string, ProductSearchQuery]> = [
    ['first page by name', { page: 1, pageSize: 25 }],
    ['last page by name', { page: 401, pageSize: 25 }],
    ['text, one word', { query: 'Hinge', page: 1, pageSize: 25 }],
    ['text, one SKU', { query: 'BULK-04711', page: 1, pageSize: 25 }],
    ['low stock, by quantity', { status: 'Low stock', sort: 'quantity_asc', page: 1, pageSize: 25 }],
    ['category, by price', { categoryId: '5eed0000-0000-4000-8000-00000000e003', sort: 'price_desc', page: 3, pageSize: 50 }],
    ['200 SKUs', { skus: Array.from({ length: 200 }, (_, i) => `BULK-${String(i * 37 + 1).padStart(5, '0')}`), page: 1, pageSize: 200 }],
  ];
  const lines = [`list() of the whole store (51 requests of 200): median ${(await median(5, () => products.list())).toFixed(0)} ms`];
  for (const [name, query] of searches) lines.push(`search, ${name}: median ${(await median(15, () => products.search(query))).toFixed(1)} ms`);
  lines.push(`summary: median ${(await median(15, () => products.summary())).toFixed(1)} ms`);
  lines.push(`getBySku of one SKU: median ${(await median(15, () => products.getBySku('BULK-04711'))).toFixed(1)} ms`);
  console.log(['Products over the API, 10,009 products in the workspace, 10,000 at Harbor Main Store:', ...lines].join('\n  '));
});
