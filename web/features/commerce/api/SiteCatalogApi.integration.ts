// Who may read and change what each site sells, against the running stand-in; the rules of the settings
// themselves are the contract table's (SiteCatalogApi.contract.integration.ts).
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

describe('site catalogue over REST', () => {
  beforeEach(async () => {
    await resetStandIn();
    await signInToStandIn('olivia.owner', HARBOR);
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
