// Listing and searching 10,000 products of one store through the REST service against the stand-in.
// Prints median times; nothing here is asserted about speed.
import { beforeAll, expect, it } from 'vitest';
import { createInventoryHostApi } from '../../../core/session/createInventoryHostApi';
import { resetStandIn } from '../../../core/session/testing/resetStandIn';
import { medianMs } from '../../../core/session/testing/medianMs';
import { signInToStandIn } from '../../../core/session/testing/signInToStandIn';
import { HARBOR, MAIN } from '../../../core/session/testing/standInStores';
import { createProductService } from './createProductService';
import type { ProductSearchQuery } from './ProductsService';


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
  const lines = [`list() of the whole store (51 requests of 200): median ${(await medianMs(5, () => products.list())).toFixed(0)} ms`];
  for (const [name, query] of searches) lines.push(`search, ${name}: median ${(await medianMs(15, () => products.search(query))).toFixed(1)} ms`);
  lines.push(`summary: median ${(await medianMs(15, () => products.summary())).toFixed(1)} ms`);
  lines.push(`getBySku of one SKU: median ${(await medianMs(15, () => products.getBySku('BULK-04711'))).toFixed(1)} ms`);
  console.log(['Products over the API, 10,009 products in the workspace, 10,000 at Harbor Main Store:', ...lines].join('\n  '));
});
