// One table for both collection services: the local one in Vitest, the REST one against the stand-in.
import { expect } from 'vitest';
import { serviceContract } from '../../../../core/service/testing/serviceContract';
import { EMPTY_COLLECTION_RULES, type CollectionInput } from '../../model/collection';
import type { SiteCollectionService } from '../SiteCollectionService';

export interface CollectionsFixture {
  collections: SiteCollectionService;
  siteId: string;
  /** Two products the site publishes. */
  productIds: [string, string];
}

const manual = (title: string, productIds: string[]): CollectionInput => ({ title, kind: 'manual', productIds, sort: 'manual' });
const inStock = (title: string): CollectionInput => ({ title, kind: 'rules', rules: { ...EMPTY_COLLECTION_RULES, inStockOnly: true }, sort: 'name' });

export function collectionsContract(title: string, fresh: () => Promise<CollectionsFixture>): void {
  serviceContract<CollectionsFixture>(title, fresh, [
    {
      title: 'a hand-picked collection counts its products, its address from the title',
      act: async ({ collections, siteId, productIds }) => {
        const created = await collections.create(siteId, manual('Ofertas de Año', productIds));
        expect(created).toMatchObject({ slug: 'ofertas-de-ano', kind: 'manual', productIds, productCount: 2, rowVersion: 1, published: true });
        expect((await collections.list(siteId)).map((collection) => collection.id)).toContain(created.id);
      },
      outcome: 'done',
    },
    {
      title: 'a manual collection without products is refused',
      act: ({ collections, siteId }) => collections.create(siteId, manual('Empty', [])),
      outcome: 'validation',
    },
    {
      title: 'a rules collection without conditions is refused',
      act: ({ collections, siteId }) => collections.create(siteId, { title: 'Nothing', kind: 'rules', rules: EMPTY_COLLECTION_RULES, sort: 'name' }),
      outcome: 'validation',
    },
    {
      title: 'a preview counts what the saved collection holds',
      act: async ({ collections, siteId }) => {
        const preview = await collections.preview(siteId, { ...EMPTY_COLLECTION_RULES, inStockOnly: true });
        const saved = await collections.create(siteId, inStock('In stock'));
        expect(saved.productCount).toBe(preview.productCount);
        expect(preview.sample.length).toBeLessThanOrEqual(6);
      },
      outcome: 'done',
    },
    {
      title: 'a taken address is refused',
      act: async ({ collections, siteId }) => {
        await collections.create(siteId, inStock('Deals'));
        await collections.create(siteId, { ...inStock('Other deals'), slug: ' deals ' });
      },
      outcome: 'conflict',
    },
    {
      title: 'a stale update is refused and changes nothing',
      act: async ({ collections, siteId }) => {
        const created = await collections.create(siteId, inStock('Versioned'));
        await collections.update(siteId, created.id, { title: 'Second', rowVersion: 1 });
        try {
          await collections.update(siteId, created.id, { title: 'Lost', rowVersion: 1 });
        } finally {
          expect((await collections.list(siteId)).find((collection) => collection.id === created.id)).toMatchObject({ title: 'Second', rowVersion: 2 });
        }
      },
      outcome: 'conflict',
    },
    {
      title: 'the 51st collection of a site is refused',
      act: async ({ collections, siteId }) => {
        for (let i = 1; i <= 50; i += 1) await collections.create(siteId, inStock(`Collection ${i}`));
        try {
          await collections.create(siteId, inStock('One too many'));
        } catch (failure) {
          expect(failure).toMatchObject({ details: { collectionCap: 50 } });
          throw failure;
        }
      },
      outcome: 'conflict',
    },
    {
      title: 'a removed collection is gone',
      act: async ({ collections, siteId }) => {
        const created = await collections.create(siteId, inStock('Short-lived'));
        await collections.remove(siteId, created.id);
        expect((await collections.list(siteId)).some((collection) => collection.id === created.id)).toBe(false);
        await collections.remove(siteId, created.id);
      },
      outcome: 'not_found',
    },
  ]);
}
