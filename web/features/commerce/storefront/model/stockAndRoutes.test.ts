// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { DEFAULT_STOCK_DISPLAY, normalizeStockDisplay } from '../../model/stockDisplay';
import { imageSrcSet, imageUrlForWidth } from './imageUrls';
import { parseRoutePath, routePath, sameRoute, type StorefrontRoute, stripBasePath } from './routes';
import { availabilityLabel, stockNote } from './stockWording';

describe('stock wording', () => {
  const counts = { ...DEFAULT_STOCK_DISPLAY, showStockCount: true };
  it.each([
    [1, 'low_stock', counts, 'Only 1 left'],
    [4, 'in_stock', counts, 'Only 4 left'],
    [10, 'in_stock', counts, 'Only 10 left'],
    [12, 'in_stock', counts, null],
    [3, 'out_of_stock', counts, null],
    [0, 'in_stock', counts, null],
    [null, 'in_stock', counts, null],
    [4, 'in_stock', DEFAULT_STOCK_DISPLAY, null],
    [12, 'in_stock', normalizeStockDisplay({ show_stock_count: true, stock_count_ceiling: 1000 }), null],
  ] as const)('%j units, %s', (count, availability, rules, note) => {
    expect(stockNote(count, availability, rules)).toBe(note);
  });

  it('prefers the site label over the standard wording', () => {
    const rules = normalizeStockDisplay({ low_stock_label: 'Going fast' });
    expect(availabilityLabel('low_stock', rules)).toBe('Going fast');
    expect(availabilityLabel('in_stock', rules)).toBe('In stock');
  });
});

describe('storefront routes', () => {
  it.each<[string, string, StorefrontRoute]>([
    ['/', '', { name: 'home' }],
    ['//', '', { name: 'home' }],
    ['/c/a%2Fb', '', { name: 'category', id: 'a/b' }],
    ['/p/42/extra', '', { name: 'product', id: '42' }],
    ['/search', '?q=laser%20level', { name: 'search', q: 'laser level' }],
    ['/search', '', { name: 'search', q: '' }],
    ['/legal/terms', '', { name: 'legal', key: 'terms' }],
    ['/collections/sale', '', { name: 'collection', slug: 'sale' }],
    ['/cart', '', { name: 'cart' }],
    ['/cart/x', '', { name: 'notFound' }],
    ['/about-us', '', { name: 'page', slug: 'about-us' }],
    ['/About', '', { name: 'notFound' }],
    ['/pages', '', { name: 'notFound' }],
    ['/c', '', { name: 'notFound' }],
    ['/about/team', '', { name: 'notFound' }],
    ['/c/%E0%A4%A', '', { name: 'notFound' }],
    ['/p/%', '', { name: 'notFound' }],
    ['/%zz', '', { name: 'notFound' }],
    ['/legal/%C3', '', { name: 'notFound' }],
    ['/collections/sale%', '', { name: 'notFound' }],
    ['/c/ok/%E0%A4%A', '', { name: 'notFound' }],
    ['/search/%ZZ', '?q=saw', { name: 'notFound' }],
    ['/p/QMH%201042', '', { name: 'product', id: 'QMH 1042' }],
    ['/c/%C3%A9t%C3%A9', '', { name: 'category', id: 'été' }],
    // The query is decoded as forms are, leniently: odd words, not a missing page.
    ['/search', '?q=%E0%A4%A', { name: 'search', q: '\uFFFD%A' }],
    ['/constructor', '', { name: 'page', slug: 'constructor' }],
  ])('%s%s', (path, query, route) => {
    expect(parseRoutePath(path, query)).toEqual(route);
  });

  it.each<StorefrontRoute>([
    { name: 'category', id: 'a/b c%' },
    { name: 'search', q: 'a&b=c' },
    { name: 'product', id: '#1?' },
    { name: 'legal', key: 'store-hours' },
  ])('%j survives its own address', (route) => {
    const [path, query] = routePath(route).split('?');
    expect(parseRoutePath(path, query)).toEqual(route);
  });

  it.each([
    ['/shop/c/1', '/shop', '/c/1'],
    ['/shop', '/shop', '/'],
    ['/other', '/shop', '/other'],
    ['/c/1', '', '/c/1'],
  ])('%s under %s is %s', (path, base, stripped) => {
    expect(stripBasePath(path, base)).toBe(stripped);
  });
});

describe('current navigation entry', () => {
  it.each<[StorefrontRoute, StorefrontRoute, boolean]>([
    [{ name: 'home' }, { name: 'home' }, true],
    [{ name: 'category', id: 'a' }, { name: 'category', id: 'a' }, true],
    [{ name: 'category', id: 'a' }, { name: 'category', id: 'b' }, false],
    [{ name: 'page', slug: 'about' }, { name: 'page', slug: 'about' }, true],
    [{ name: 'page', slug: 'about' }, { name: 'category', id: 'about' }, false],
    [{ name: 'collection', slug: 'sale' }, { name: 'collection', slug: 'sale' }, false],
    [{ name: 'search', q: '' }, { name: 'search', q: '' }, false],
    [{ name: 'cart' }, { name: 'cart' }, false],
  ])('%j marked on %j: %s', (item, current, marked) => {
    expect(sameRoute(item, current)).toBe(marked);
  });
});

describe('image addresses', () => {
  const cdn = 'https://cdn.example.test/photos';
  it.each([
    [`${cdn}/driver.jpg?w=100&q=10`, 600, `${cdn}/driver.jpg?w=600&q=80&auto=format&fit=crop`],
    ['http://cdn.example.test/photos/driver.jpg', 600, 'http://cdn.example.test/photos/driver.jpg'],
    ['https://elsewhere.test/photos/driver.jpg', 600, 'https://elsewhere.test/photos/driver.jpg'],
    ['https://cdn.example.test/other/driver.jpg', 600, 'https://cdn.example.test/other/driver.jpg'],
    ['not a url', 600, 'not a url'],
  ])('%s at width %i', (address, width, expected) => {
    expect(imageUrlForWidth(address, width, cdn)).toBe(expected);
  });

  it('gives CDN photos three widths and others no srcset', () => {
    expect(imageSrcSet(`${cdn}/tire.jpg`, cdn)?.split(', ').map((entry) => entry.split(' ')[1])).toEqual(['400w', '800w', '1200w']);
    expect(imageSrcSet(`${cdn}/tire.jpg`, cdn)).toContain(`${cdn}/tire.jpg?auto=format&fit=crop&q=80&w=400 400w`);
    expect(imageSrcSet('https://elsewhere.test/tire.jpg', cdn)).toBeUndefined();
    expect(imageUrlForWidth(`${cdn}/tire.jpg`, undefined, cdn)).toContain('w=800');
  });
});
