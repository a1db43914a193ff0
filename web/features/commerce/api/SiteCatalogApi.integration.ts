// What each site sells, its settings and who may change them, against the running stand-in.
import { beforeEach, describe, expect, it } from 'vitest';
import { resetStandIn } from '../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../core/session/testing/signInToStandIn';
import { createCatalogSourceApi } from './CatalogSourceApi';
import { createSiteCatalogApi } from './SiteCatalogApi';
import { createSitesApi } from './SitesApi';

const HARBOR = '5eed0000-0000-4000-8000-00000000a001';
const NORTHWIND = '5eed0000-0000-4000-8000-00000000a002';
const LIVE_SITE = '5eed0000-0000-4000-8000-0000000c5001';
const DRIVER = '5eed0000-0000-4000-8000-00000000d001';
const POWER_TOOLS = '5eed0000-0000-4000-8000-00000000e001';

describe('site catalogue over REST', () => {
  beforeEach(async () => {
    await resetStandIn();
    await signInToStandIn('olivia.owner', HARBOR);
  });

  it('a product setting with a stale version is refused, then reset', async () => {
    const catalog = createSiteCatalogApi();
    const set = await catalog.update(LIVE_SITE, DRIVER, { priceOverride: 150, compareAtPrice: 199.99 });
    expect(set).toMatchObject({ effectivePrice: 150, compareAtPrice: 199.99, rowVersion: 1 });
    await expect(catalog.update(LIVE_SITE, DRIVER, { published: false, rowVersion: 7 })).rejects.toMatchObject({
      kind: 'conflict',
      details: { currentVersion: 1, expectedVersion: 7 },
    });
    await catalog.reset(LIVE_SITE, DRIVER);
    const [driver] = (await catalog.list(LIVE_SITE, { q: 'impact' })).items;
    expect(driver).toMatchObject({ rowVersion: null, priceOverride: null, published: true });
  });

  it('bulk by category hides a whole category in one change', async () => {
    const catalog = createSiteCatalogApi();
    const summary = await catalog.bulk(LIVE_SITE, { categoryId: POWER_TOOLS, published: false });
    expect(summary.overrideCount).toBeGreaterThan(0);
    expect((await catalog.list(LIVE_SITE, { published: true })).total).toBe(0);
    expect((await catalog.summary(LIVE_SITE)).publishedCount).toBe(0);
  });

  it('a SQL-looking search is read as text', async () => {
    const page = await createSiteCatalogApi().list(LIVE_SITE, { q: "%' OR '1'='1" });
    expect(page).toMatchObject({ items: [], total: 0, page: 1, pageSize: 25 });
  });

  it('a page is read from its offset', async () => {
    const page = await createSiteCatalogApi().list(LIVE_SITE, { page: 2, pageSize: 3 });
    expect(page).toMatchObject({ page: 2, pageSize: 3 });
    expect(page.items).toHaveLength(3);
  });

  it('staff may read but not write', async () => {
    await signInToStandIn('sam.staff', HARBOR);
    expect((await createSitesApi().list()).length).toBe(2);
    await expect(createSitesApi().transition(LIVE_SITE, 'paused')).rejects.toMatchObject({ kind: 'forbidden' });
    await expect(createSiteCatalogApi().update(LIVE_SITE, DRIVER, { published: false })).rejects.toMatchObject({ kind: 'forbidden' });
  });

  it("another workspace's site is not found", async () => {
    await signInToStandIn('max.multi', NORTHWIND);
    await expect(createSitesApi().update(LIVE_SITE, { name: 'Theirs' })).rejects.toMatchObject({ kind: 'not_found' });
    await expect(createSiteCatalogApi().summary(LIVE_SITE)).rejects.toMatchObject({ kind: 'not_found' });
  });

  it('the catalogue source reads the whole active catalogue', async () => {
    const source = createCatalogSourceApi();
    const [categories, products] = await Promise.all([source.categories(), source.products()]);
    expect(products.length).toBeGreaterThan(0);
    expect(categories.reduce((sum, category) => sum + category.productCount, 0)).toBe(products.filter((product) => product.categoryId).length);
    expect(products.map((product) => product.title)).toEqual([...products.map((product) => product.title)].sort((a, b) => a.localeCompare(b)));
  });
});
