// One table for both site catalogues: the local one in Vitest, the REST one against the stand-in.
import { expect } from 'vitest';
import { serviceContract } from '../../../../core/service/testing/serviceContract';
import type { SiteCatalogService } from '../SiteCatalogService';

export interface SiteCatalogFixture {
  catalog: SiteCatalogService;
  /** A site that sells some of its products and hides others. */
  siteId: string;
}

const UNKNOWN_SITE = '5eed0000-0000-4000-8000-0000000c5fff';
const UNKNOWN_PRODUCT = '5eed0000-0000-4000-8000-0000000dffff';

/** A product the site publishes, read from the site's own list. */
async function publishedProduct({ catalog, siteId }: SiteCatalogFixture) {
  const [product] = (await catalog.list(siteId, { published: true, pageSize: 1 })).items;
  expect(product).toBeDefined();
  return product!;
}

export function siteCatalogContract(title: string, fresh: () => Promise<SiteCatalogFixture>): void {
  serviceContract<SiteCatalogFixture>(title, fresh, [
    {
      title: 'a price override sets the effective price at version 1',
      act: async (fixture) => {
        const product = await publishedProduct(fixture);
        const price = product.basePrice + 10;
        const set = await fixture.catalog.update(fixture.siteId, product.id, { priceOverride: price, compareAtPrice: price + 5 });
        expect(set).toMatchObject({ id: product.id, priceOverride: price, effectivePrice: price, compareAtPrice: price + 5, rowVersion: 1 });
        expect((await fixture.catalog.summary(fixture.siteId)).priceOverrideCount).toBe(1);
      },
      outcome: 'done',
    },
    {
      title: 'a stale version is refused and changes nothing',
      act: async (fixture) => {
        const product = await publishedProduct(fixture);
        await fixture.catalog.update(fixture.siteId, product.id, { published: false });
        try {
          await fixture.catalog.update(fixture.siteId, product.id, { published: true, rowVersion: 7 });
        } catch (failure) {
          expect(failure).toMatchObject({ details: { expectedVersion: 7, currentVersion: 1 } });
          throw failure;
        } finally {
          const [after] = (await fixture.catalog.list(fixture.siteId, { q: product.sku })).items;
          expect(after).toMatchObject({ published: false, rowVersion: 1 });
        }
      },
      outcome: 'conflict',
    },
    {
      title: 'a reset drops every setting of the product',
      act: async (fixture) => {
        const product = await publishedProduct(fixture);
        await fixture.catalog.update(fixture.siteId, product.id, { priceOverride: product.basePrice + 1, published: false });
        await fixture.catalog.reset(fixture.siteId, product.id);
        const [after] = (await fixture.catalog.list(fixture.siteId, { q: product.sku })).items;
        expect(after).toMatchObject({ priceOverride: null, publishedOverride: null, effectivePrice: product.basePrice, published: true, rowVersion: null });
      },
      outcome: 'done',
    },
    {
      title: 'bulk by category hides the whole category, and clearing shows it again',
      act: async (fixture) => {
        const { catalog, siteId } = fixture;
        const { categoryId } = await publishedProduct(fixture);
        const before = await catalog.summary(siteId);
        const hidden = await catalog.bulk(siteId, { categoryId: categoryId!, published: false });
        expect(hidden.overrideCount).toBeGreaterThan(0);
        expect((await catalog.list(siteId, { categoryId: categoryId!, published: true })).total).toBe(0);
        expect(await catalog.bulk(siteId, { categoryId: categoryId!, clearOverride: true })).toMatchObject({ overrideCount: 0, publishedCount: before.publishedCount });
      },
      outcome: 'done',
    },
    {
      title: 'the summary counts what the list shows',
      act: async ({ catalog, siteId }) => {
        const [summary, all, published] = await Promise.all([catalog.summary(siteId), catalog.list(siteId, {}), catalog.list(siteId, { published: true })]);
        expect(summary).toMatchObject({ catalogCount: all.total, publishedCount: published.total });
        expect(published.total).toBeLessThan(all.total);
      },
      outcome: 'done',
    },
    {
      title: 'a page is read from its offset',
      act: async ({ catalog, siteId }) => {
        const [first, second] = await Promise.all([catalog.list(siteId, { pageSize: 3 }), catalog.list(siteId, { page: 2, pageSize: 3 })]);
        expect(second).toMatchObject({ page: 2, pageSize: 3 });
        expect(second.items).toHaveLength(3);
        expect(second.items.map((item) => item.id)).not.toContain(first.items[0]!.id);
      },
      outcome: 'done',
    },
    {
      title: 'a SQL-looking search is read as text',
      act: async ({ catalog, siteId }) => expect(await catalog.list(siteId, { q: "%' OR '1'='1" })).toMatchObject({ items: [], total: 0 }),
      outcome: 'done',
    },
    {
      title: 'an unknown site is not found',
      act: ({ catalog }) => catalog.summary(UNKNOWN_SITE),
      outcome: 'not_found',
    },
    {
      title: 'an unknown product is not found',
      act: ({ catalog, siteId }) => catalog.update(siteId, UNKNOWN_PRODUCT, { published: true }),
      outcome: 'not_found',
    },
  ]);
}
