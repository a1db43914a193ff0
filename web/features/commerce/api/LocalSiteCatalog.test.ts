import { beforeEach, describe, expect, it } from 'vitest';
import { DEMO_SITES } from '../demo/demoSites';
import type { Site } from '../model/Site';
import { createLocalSiteCatalog } from './LocalSiteCatalog';

const instant = async () => undefined;
const live: Site = { ...DEMO_SITES[0]!, stockRules: {} };
const sites = new Map<string, Site>([[live.id, live]]);
const fresh = () => createLocalSiteCatalog((id) => sites.get(id), { delay: instant, now: () => new Date('2026-10-01T00:00:00Z') });

beforeEach(() => window.localStorage.clear());

describe('local site catalogue', () => {
  it('publishes by the visible categories and judges stock over all stores', async () => {
    const page = await fresh().list(live.id, { pageSize: 50 });
    expect(page.total).toBe(12);
    const tire = page.items.find((product) => product.id === 'QMH-0884')!;
    expect(tire).toMatchObject({ categoryId: 'cat-auto', categoryVisible: true, published: true, quantity: 14, availability: 'in_stock' });
    const light = page.items.find((product) => product.id === 'QMH-2310')!;
    expect(light).toMatchObject({ categoryVisible: false, published: false });
  });

  it.each([
    [{ q: 'SAFETY' }, ['QMH-4391', 'QMH-1541']],
    [{ published: false, sort: 'price_desc', pageSize: 2 }, ['QMH-3208', 'QMH-4112']],
    [{ categoryId: 'cat-power' }, ['QMH-1042']],
    [{ q: "' OR 1=1 --" }, []],
  ])('lists %j', async (query, ids) => {
    expect((await fresh().list(live.id, query)).items.map((product) => product.id).sort()).toEqual([...ids].sort());
  });

  it('an override set and cleared is gone, so the summary drops back', async () => {
    const catalog = fresh();
    const set = await catalog.update(live.id, 'QMH-1042', { priceOverride: 150, compareAtPrice: 120 });
    expect(set).toMatchObject({ effectivePrice: 150, compareAtPrice: null, rowVersion: 1 });
    expect((await catalog.summary(live.id)).priceOverrideCount).toBe(1);
    await expect(catalog.update(live.id, 'QMH-1042', { priceOverride: 140, rowVersion: 9 })).rejects.toMatchObject({
      kind: 'conflict',
      details: { expectedVersion: 9, currentVersion: 1 },
    });
    const cleared = await catalog.update(live.id, 'QMH-1042', { priceOverride: null, compareAtPrice: null, rowVersion: 1 });
    expect(cleared).toMatchObject({ rowVersion: null, priceOverride: null, effectivePrice: 189.99 });
    expect(await catalog.summary(live.id)).toMatchObject({ priceOverrideCount: 0, overrideCount: 0 });
  });

  it('bulk by category, then cleared; overrides survive a new service', async () => {
    const catalog = fresh();
    expect(await catalog.bulk(live.id, { categoryId: 'cat-auto', published: false })).toMatchObject({ overrideCount: 3, visibleCategoryCount: 3 });
    expect((await fresh().list(live.id, { categoryId: 'cat-auto' })).items.every((product) => product.publishedOverride === false)).toBe(true);
    expect((await catalog.bulk(live.id, { categoryId: 'cat-auto', clearOverride: true })).overrideCount).toBe(0);
  });

  it.each([
    [{ low_stock_mode: 'threshold', low_stock_threshold: 14 }, 'low_stock'],
    [{ low_stock_mode: 'off' }, 'in_stock'],
  ])('stock rules %j make the tire %s', async (stockRules, availability) => {
    sites.set('ruled', { ...live, id: 'ruled', stockRules });
    expect((await fresh().list('ruled', { q: 'tire' })).items[0]!.availability).toBe(availability);
  });

  it('an unknown site or product is not found', async () => {
    await expect(fresh().list('gone', {})).rejects.toMatchObject({ kind: 'not_found', message: 'Site not found.' });
    await expect(fresh().update(live.id, 'QMH-0000', { published: true })).rejects.toMatchObject({ kind: 'not_found', message: 'Product not found.' });
  });
});
