// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { parseStorefrontNavigation } from '../model/navigation';
import { parseStorefrontPages } from '../model/pages';
import { storefrontSiteFixture } from '../testing/storefrontSiteFixture';
import { createDemoStorefront, paginateList } from './createDemoStorefront';
import { imageUrlForWidth } from '../model/imageUrls';
import { DEMO_PHOTOS } from './demoPhotos';
import { DEMO_SITE_NAVIGATION, DEMO_SITE_PAGES } from './demoSiteContent';
import { DEMO_PRODUCTS } from './demoStorefrontCatalogue';
import { COMMERCE_DEMO_PRODUCTS } from '../../demo/demoCatalogue';
import { COMMERCE_DEMO_PROMOTIONS } from '../../operations/demoOperations';

const demo = (catalogConfig: Record<string, unknown> = {}, stockRules: Record<string, unknown> = {}) =>
  createDemoStorefront(storefrontSiteFixture({ catalogConfig, stockRules }), 0);
const skus = (items: { sku: string }[]) => items.map((item) => item.sku);

describe('demo storefront catalogue', () => {
  it('keeps the categories referenced by id, slug or name', async () => {
    const categories = await demo({ categories: ['cat-power', 'automotive', 'Safety', ''] }).categories();
    expect(categories.map((c) => [c.id, c.productCount])).toEqual([
      ['cat-power', 5],
      ['cat-auto', 3],
      ['cat-safety', 4],
    ]);
  });

  it('lets the site choose its featured products', async () => {
    const { items } = await demo({ featured_product_ids: ['QMH-2405'] }).products({ sort: 'featured', pageSize: 48 });
    expect(items[0].sku).toBe('QMH-2405');
    expect(items.filter((p) => p.featured).map((p) => p.sku)).toEqual(['QMH-2405']);
  });

  it.each([
    ['the full listing', {}],
    ['in-stock only', { inStockOnly: true }],
  ])('shows one impact driver in %s', async (_, query) => {
    const { items } = await demo().products({ ...query, pageSize: 48 });
    const drivers = items.filter((p) => p.title === 'Cordless Impact Driver');
    expect(drivers).toEqual([expect.objectContaining({ sku: 'QMH-1042', color: 'Black', price: 189.99, variantCount: 2, priceFrom: null })]);
  });

  it('opens a variant with its group and the colour axis', async () => {
    const product = await demo().product('QMH-1043');
    expect(product).toMatchObject({ sku: 'QMH-1043', variantCount: 2, priceFrom: 189.99 });
    expect(product?.variants.map((v) => [v.sku, v.options])).toEqual([
      ['QMH-1042', { Color: 'Black' }],
      ['QMH-1043', { Color: 'Blue' }],
    ]);
  });

  it.each([
    ['laser', ['QMH-2405', 'QMH-2412']],
    ['20v', ['QMH-1042', 'QMH-1061']],
    ['  LASER level ', ['QMH-2412']],
  ])('searching %j finds %j', async (q, expected) => {
    const { items } = await demo().products({ q, pageSize: 48 });
    expect(skus(items).sort()).toEqual(expected);
  });

  it('hides sold-out products from listings only', async () => {
    const api = demo({}, { show_out_of_stock: false });
    expect(skus((await api.products({ pageSize: 48 })).items)).not.toContain('QMH-2310');
    expect(skus((await api.products({ q: 'work light' })).items)).toEqual([]);
    expect((await api.product('QMH-2310'))?.sku).toBe('QMH-2310');
    expect(skus((await api.collectionProducts('under-100', 1, 48)).items)).toContain('QMH-2310');
  });

  it('lists related products of the same category first, never the own group', async () => {
    const related = await demo().related('QMH-1042', 20);
    expect(skus(related)).not.toContain('QMH-1043');
    const firstOther = related.findIndex((p) => p.categoryId !== 'cat-power');
    expect(related.slice(0, firstOther).every((p) => p.categoryId === 'cat-power')).toBe(true);
    expect(firstOther).toBe(3);
  });

  it.each([
    [1, 8, 8],
    [3, 8, 4],
    [0, 8, 8],
    [1, 0, 1],
  ])('pages 20 products: page %i of %i holds %i', (page, size, count) => {
    const paged = paginateList(DEMO_PRODUCTS, page, size);
    expect(paged.items).toHaveLength(count);
    expect(paged.total).toBe(20);
  });
});

describe('demo storefront cart', () => {
  it('adds up to the stock it reports and caps a line at 999', async () => {
    const api = demo();
    await api.addToCart('QMH-1765');
    await api.addToCart('QMH-1765');
    const cart = await api.addToCart('QMH-1765');
    expect(cart.lines).toEqual([expect.objectContaining({ quantity: 3, issues: ['insufficient_stock'], availableQuantity: 2, lineTotal: 119.7 })]);
    expect((await api.addToCart('QMH-1765', 1000)).lines[0].quantity).toBe(999);
  });

  it('refuses unknown products and lines', async () => {
    const api = demo();
    await expect(api.addToCart('QMH-0000')).rejects.toMatchObject({ kind: 'not_found', message: 'Product not found.' });
    await expect(api.setCartQuantity('QMH-1042', 2)).rejects.toMatchObject({ kind: 'not_found', message: 'This product is not in the cart.' });
  });

  it('answers no cart once the last line is gone', async () => {
    const api = demo();
    expect(await api.cart()).toBeNull();
    await api.addToCart('QMH-2310');
    expect((await api.cart())?.lines[0].issues).toEqual(['out_of_stock']);
    expect((await api.removeFromCart('QMH-2310')).lines).toEqual([]);
    expect(await api.cart()).toBeNull();
  });
});

describe('demo photos', () => {
  it('are all on the image CDN, so they take sizing parameters', () => {
    for (const address of Object.values(DEMO_PHOTOS)) expect(imageUrlForWidth(address, 400)).toContain('w=400');
    expect(DEMO_PHOTOS.reel).toBe(DEMO_PHOTOS.light);
  });

  it('are the photos of the operations pages’ demo products and promotions too, so none comes from another site', () => {
    const photos = new Set(Object.values(DEMO_PHOTOS));
    const shown = [...COMMERCE_DEMO_PRODUCTS.map((product) => product.image), ...COMMERCE_DEMO_PROMOTIONS.flatMap((promotion) => promotion.image ?? [])];
    expect(shown.filter((address) => !photos.has(address))).toEqual([]);
  });
});

describe('demo site content', () => {
  it('parses whole: every stored page, section and navigation item survives', () => {
    const pages = parseStorefrontPages(DEMO_SITE_PAGES);
    expect(pages.map((p) => [p.slug, p.sections.length])).toEqual(DEMO_SITE_PAGES.map((p) => [p.slug, (p.sections as unknown[]).length]));
    const navigation = parseStorefrontNavigation(DEMO_SITE_NAVIGATION);
    expect(navigation.header).toHaveLength(6);
    expect(navigation.footer.map((column) => column.items.length)).toEqual([4, 2, 3]);
  });

  it('links only to pages, categories and collections the demo has', async () => {
    const api = demo();
    const pages = parseStorefrontPages(DEMO_SITE_PAGES);
    const { header, footer } = parseStorefrontNavigation(DEMO_SITE_NAVIGATION);
    for (const { link } of [...header, ...footer.flatMap((column) => column.items)]) {
      if (link.type === 'page') expect(pages.map((p) => p.slug)).toContain(link.target);
      if (link.type === 'category') expect(await api.category(link.target!)).not.toBeNull();
      if (link.type === 'collection') expect(await api.collection(link.target!)).not.toBeNull();
    }
  });
});
