// The storefront client against the stand-in's public interface: only what a live site publishes, and carts.
import { beforeEach, describe, expect, it } from 'vitest';
import { resetStandIn } from '../../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../../core/session/testing/signInToStandIn';
import { createSiteCatalogApi } from '../../api/SiteCatalogApi';
import { createSitesApi } from '../../api/SitesApi';
import { createStorefrontApi } from './createStorefrontApi';
import { memoryCartTokenStore } from './StorefrontService';

const HARBOR = '5eed0000-0000-4000-8000-00000000a001';
const LIVE_SITE = '5eed0000-0000-4000-8000-0000000c5001';
const DRIVER = '5eed0000-0000-4000-8000-00000000d001';

const storefront = (siteSlug = 'harbor-tools', cartTokens = memoryCartTokenStore()) =>
  createStorefrontApi({ baseUrl: process.env.QMH_STANDIN_URL!, workspaceSlug: 'harbor-goods', siteSlug, cartTokens });

async function expireCart(token: string) {
  const response = await fetch(`${process.env.QMH_STANDIN_URL}/__test__/storefront-carts/expire`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({ token }),
  });
  expect(await response.json()).toEqual({ expired: true });
}

/** The sample site shows one category; showing them all publishes more than the driver. */
async function anotherListedProduct(api: ReturnType<typeof storefront>): Promise<string> {
  await createSitesApi().update(LIVE_SITE, { catalogConfig: {} });
  const { items } = await api.products({ pageSize: 48 });
  const other = items.find((item) => item.id !== DRIVER);
  if (!other) throw new Error('the live site publishes only one product');
  return other.id;
}

describe('public storefront over REST', () => {
  beforeEach(async () => {
    await resetStandIn();
    await signInToStandIn('olivia.owner', HARBOR);
  });

  it('a draft site answers 404 everywhere', async () => {
    const draft = storefront('harbor-outlet');
    await expect(draft.categories()).rejects.toMatchObject({ kind: 'not_found' });
    await expect(draft.products({})).rejects.toMatchObject({ kind: 'not_found' });
    expect(await draft.product(DRIVER)).toBeNull();
    await expect(draft.addToCart(DRIVER)).rejects.toMatchObject({ kind: 'not_found' });
  });

  it('a hidden product is absent from listings, reads null and is skipped by stock', async () => {
    const api = storefront();
    expect((await api.products({ pageSize: 48 })).items.map((p) => p.id)).toContain(DRIVER);
    await createSiteCatalogApi().update(LIVE_SITE, DRIVER, { published: false });
    expect((await api.products({ pageSize: 48 })).items.map((p) => p.id)).not.toContain(DRIVER);
    expect(await api.product(DRIVER)).toBeNull();
    expect(await api.stock([DRIVER])).toEqual([]);
  });

  it('shows no stock count unless the site shows counts', async () => {
    const api = storefront();
    expect((await api.product(DRIVER))?.stockCount).toBeNull();
    const sites = createSitesApi();
    await sites.update(LIVE_SITE, { stockRules: { show_stock_count: true, stock_count_ceiling: 999 } });
    expect((await api.product(DRIVER))?.stockCount).toBe(36);
    expect((await api.stock([DRIVER]))[0]).toMatchObject({ productId: DRIVER, stockCount: 36, inStock: true });
  });

  it('two adds sum and a price raised after adding shows price_changed', async () => {
    const api = storefront();
    await api.addToCart(DRIVER, 2);
    const summed = await api.addToCart(DRIVER, 1);
    expect(summed.lines).toEqual([expect.objectContaining({ productId: DRIVER, quantity: 3, issues: [] })]);
    await createSiteCatalogApi().update(LIVE_SITE, DRIVER, { priceOverride: 250 });
    const [line] = (await api.cart())!.lines;
    expect(line).toMatchObject({ unitPrice: 250, lineTotal: 750, issues: ['price_changed'] });
    expect(line.snapshotUnitPrice).not.toBe(250);
  });

  it('an unknown product added to a two-line cart fails with the lines and token kept', async () => {
    const tokens = memoryCartTokenStore();
    const api = storefront('harbor-tools', tokens);
    await api.addToCart(DRIVER);
    await api.addToCart(await anotherListedProduct(api));
    const token = tokens.read();
    await expect(api.addToCart('no-such-product')).rejects.toMatchObject({ kind: 'not_found' });
    expect(tokens.read()).toBe(token);
    expect((await api.cart())?.lines).toHaveLength(2);
  });

  it('an expired cart is recreated once', async () => {
    const tokens = memoryCartTokenStore();
    const api = storefront('harbor-tools', tokens);
    const first = await api.addToCart(DRIVER);
    await expireCart(tokens.read()!);
    const fresh = await api.addToCart(DRIVER);
    expect(fresh.id).not.toBe(first.id);
    expect(fresh.lines).toEqual([expect.objectContaining({ productId: DRIVER, quantity: 1 })]);
    expect(tokens.read()).not.toBeNull();
  });
});
