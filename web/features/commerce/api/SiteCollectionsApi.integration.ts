// Collections over REST beside the contract: what hiding a product does, roles and the workspace boundary.
import { beforeEach, describe, expect, it } from 'vitest';
import { resetStandIn } from '../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../core/session/testing/signInToStandIn';
import { EMPTY_COLLECTION_RULES } from '../model/collection';
import { createSiteCatalogApi } from './SiteCatalogApi';
import { createSiteCollectionsApi } from './SiteCollectionsApi';

const HARBOR = '5eed0000-0000-4000-8000-00000000a001';
const NORTHWIND = '5eed0000-0000-4000-8000-00000000a002';
const LIVE_SITE = '5eed0000-0000-4000-8000-0000000c5001';
const DRIVER = '5eed0000-0000-4000-8000-00000000d001';
const POWER_TOOLS = '5eed0000-0000-4000-8000-00000000e001';
const powerTools = { ...EMPTY_COLLECTION_RULES, categoryIds: [POWER_TOOLS] };

describe('site collections over REST', () => {
  beforeEach(async () => {
    await resetStandIn();
    await signInToStandIn('olivia.owner', HARBOR);
  });

  it('lists the sample collections with what they hold', async () => {
    const listed = await createSiteCollectionsApi().list(LIVE_SITE);
    expect(listed.map((collection) => [collection.slug, collection.kind, collection.productCount])).toEqual([
      ['staff-picks', 'manual', 1],
      ['power-in-stock', 'rules', expect.any(Number)],
    ]);
  });

  it('a product the site hides leaves both the preview and the saved collections', async () => {
    const collections = createSiteCollectionsApi();
    const before = await collections.preview(LIVE_SITE, powerTools, 'price_desc');
    const rules = await collections.create(LIVE_SITE, { title: 'Power', kind: 'rules', rules: powerTools, sort: 'price_desc' });
    const picked = await collections.create(LIVE_SITE, { title: 'Picked', kind: 'manual', productIds: [DRIVER], sort: 'manual' });
    expect(rules.productCount).toBe(before.productCount);
    await createSiteCatalogApi().update(LIVE_SITE, DRIVER, { published: false });
    expect((await collections.preview(LIVE_SITE, powerTools)).productCount).toBe(before.productCount - 1);
    const after = await collections.list(LIVE_SITE);
    expect(after.find((collection) => collection.id === rules.id)?.productCount).toBe(before.productCount - 1);
    expect(after.find((collection) => collection.id === picked.id)?.productCount).toBe(0);
  });

  it('staff read but may not write', async () => {
    await signInToStandIn('sam.staff', HARBOR);
    const collections = createSiteCollectionsApi();
    expect(await collections.list(LIVE_SITE)).toHaveLength(2);
    await expect(collections.create(LIVE_SITE, { title: 'Mine', kind: 'manual', productIds: [DRIVER], sort: 'manual' })).rejects.toMatchObject({ kind: 'forbidden' });
  });

  it("another workspace's site is not found", async () => {
    await signInToStandIn('max.multi', NORTHWIND);
    await expect(createSiteCollectionsApi().list(LIVE_SITE)).rejects.toMatchObject({ kind: 'not_found' });
  });

  it('a picked product of another workspace is refused', async () => {
    await expect(
      createSiteCollectionsApi().create(LIVE_SITE, { title: 'Foreign', kind: 'manual', productIds: ['5eed0000-0000-4000-8000-00000000d101'], sort: 'manual' }),
    ).rejects.toMatchObject({ kind: 'validation' });
  });
});
