import { beforeEach, describe, expect, it } from 'vitest';
import { DEMO_SITES } from '../demo/demoSites';
import { EMPTY_COLLECTION_RULES } from '../model/collection';
import type { Site } from '../model/Site';
import { createLocalSiteCollections } from './LocalSiteCollections';

const live: Site = { ...DEMO_SITES[0]!, catalogConfig: { categories: ['cat-power', 'cat-auto'] } };
const fresh = () => createLocalSiteCollections((id) => (id === live.id ? live : undefined), { delay: async () => undefined });

beforeEach(() => window.localStorage.clear());

describe('local site collections', () => {
  it.each([
    [{ brands: ['20v'] }, 1],
    [{ brands: ['LOAD', '20V'] }, 2],
    [{ featuredOnly: true }, 0],
    [{ priceMin: 200 }, 2],
    [{ categoryIds: ['cat-safety'] }, 0],
    [{ conditions: ['NEW'] }, 4],
  ])('rules %j hold %i of the visible products', async (rules, count) => {
    const collection = await fresh().create(live.id, { title: 'Rules', kind: 'rules', rules: { ...EMPTY_COLLECTION_RULES, ...rules }, sort: 'featured' });
    expect(collection.productCount).toBe(count);
  });

  it('a picked product the site no longer shows is not counted, and max products cuts the rest', async () => {
    const collections = fresh();
    const picked = await collections.create(live.id, { title: 'Picked', kind: 'manual', productIds: ['QMH-1042', 'QMH-2310', 'QMH-0884'], sort: 'manual' });
    expect(picked.productCount).toBe(2);
    expect((await collections.update(live.id, picked.id, { maxProducts: 1 })).productCount).toBe(1);
  });

  it('a new collection goes last, and the list orders by position then title', async () => {
    const collections = fresh();
    const rules = { ...EMPTY_COLLECTION_RULES, inStockOnly: true };
    await collections.create(live.id, { title: 'Zeta', kind: 'rules', rules, sort: 'name', position: 0 });
    await collections.create(live.id, { title: 'Alpha', kind: 'rules', rules, sort: 'name', position: 0 });
    const last = await collections.create(live.id, { title: 'Middle', kind: 'rules', rules, sort: 'name' });
    expect(last.position).toBe(2);
    expect((await collections.list(live.id)).map((collection) => collection.title)).toEqual(['Alpha', 'Zeta', 'Middle']);
  });

  it('an unknown site is not found', async () => {
    await expect(fresh().list('gone')).rejects.toMatchObject({ kind: 'not_found', message: 'Site not found.' });
  });
});
