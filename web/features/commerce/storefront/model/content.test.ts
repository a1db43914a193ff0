// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { legalPageTitle } from './legalPages';
import { parseCallToAction, parseStorefrontLink, resolveLink } from './links';
import { parseStorefrontNavigation } from './navigation';
import { DEFAULT_STOREFRONT_PAGES, parseStorefrontPages, storefrontPagesOf } from './pages';
import { parseStorefrontSection } from './sections';

describe('links', () => {
  it.each([
    [{ type: 'url', target: 'javascript:alert(1)' }, null],
    [{ type: 'url', target: 'JavaScript:alert(1)' }, null],
    [{ type: 'url', target: '/relative' }, null],
    [{ type: 'url', target: 'mailto:shop@example.test' }, { type: 'url', target: 'mailto:shop@example.test' }],
    [{ type: 'url', target: 'TEL:+15550100' }, { type: 'url', target: 'TEL:+15550100' }],
    [{ type: 'page', target: '' }, null],
    [{ type: 'category' }, null],
    [{ type: 'search' }, { type: 'search', target: null }],
    [{ type: 'home', target: 5 }, { type: 'home', target: null }],
    [{ type: 'product', target: 'x' }, null],
    [['home'], null],
    ['home', null],
  ])('%j parses to %j', (raw, link) => {
    expect(parseStorefrontLink(raw)).toEqual(link);
  });

  it.each([
    [{ type: 'search', target: null }, { name: 'search', q: '' }],
    [{ type: 'page', target: 'about' }, { name: 'page', slug: 'about' }],
    [{ type: 'category', target: 'a/b' }, { name: 'category', id: 'a/b' }],
    [{ type: 'collection', target: 'sale' }, { name: 'collection', slug: 'sale' }],
    [{ type: 'home', target: 'ignored' }, { name: 'home' }],
    [{ type: 'url', target: 'mailto:shop@example.test' }, { href: 'mailto:shop@example.test', external: false }],
    [{ type: 'url', target: 'HTTPS://example.test' }, { href: 'HTTPS://example.test', external: true }],
  ] as const)('%j resolves to %j', (link, resolved) => {
    expect(resolveLink(link)).toEqual(resolved);
  });

  it.each([
    [{ label: 'Shop', link: { type: 'home' } }, true],
    [{ label: '   ', link: { type: 'home' } }, false],
    [{ label: 'Shop', link: { type: 'url', target: 'javascript:void 0' } }, false],
    [{ link: { type: 'home' } }, false],
  ])('button %j kept: %s', (raw, kept) => {
    expect(parseCallToAction(raw) !== null).toBe(kept);
  });
});

describe('sections', () => {
  it.each([
    ['a hero without title', { id: 'h', type: 'hero' }],
    ['a banner with an empty title', { id: 'b', type: 'banner', title: '' }],
    ['a rich text without body', { id: 'r', type: 'rich_text', title: 'About' }],
    ['testimonials whose items lack an author', { id: 't', type: 'testimonials', items: [{ quote: 'Great' }, { quote: 'Fine', author: '' }] }],
    ['an unknown type', { id: 'x', type: 'carousel' }],
    ['a section without id', { type: 'contact' }],
  ])('drops %s', (_, raw) => {
    expect(parseStorefrontSection(raw)).toBeNull();
  });

  it.each([
    [{ id: 'f', type: 'featured_products', source: 'collection' }, { source: 'featured', limit: 8, collection_slug: null }],
    [{ id: 'f', type: 'featured_products', source: 'collection', collection_slug: 'sale' }, { source: 'collection', collection_slug: 'sale' }],
    [{ id: 'f', type: 'featured_products', source: 'popular', limit: '3' }, { source: 'featured', limit: 8 }],
    [{ id: 'c', type: 'featured_collections', category_ids: ['a', 2, 'b'] }, { category_ids: ['a', 'b'], limit: 6, title: null }],
    [{ id: 'c', type: 'featured_collections', category_ids: 'a' }, { category_ids: [] }],
    [{ id: 'k', type: 'contact', show_phone: false, show_email: 'no' }, { show_email: true, show_phone: false, show_address: true }],
    [{ id: 'r', type: 'rich_text', body: '<b>x</b>', align: 'right' }, { body: '<b>x</b>', align: 'left' }],
    [{ id: 'h', type: 'hero', title: 'Hi', align: 'center', primary_cta: { label: 'Go', link: { type: 'url', target: 'javascript:x' } } }, { align: 'center', primary_cta: null }],
    [{ id: 'b', type: 'banner', title: 'Sale', style: 'neon' }, { style: 'primary', cta: null, text: null }],
    [
      { id: 't', type: 'testimonials', items: [{ quote: 'Great', author: 'Ann', role: 7 }, { quote: 'No author' }] },
      { items: [{ quote: 'Great', author: 'Ann', role: null, avatar_url: null }] },
    ],
  ])('%j reads as %j', (raw, expected) => {
    expect(parseStorefrontSection(raw)).toMatchObject(expected);
  });
});

describe('pages', () => {
  const page = (id: string, slug: unknown, extra: Record<string, unknown> = {}) => ({ id, title: `Page ${id}`, slug, ...extra });

  it('keeps the first page under a slug and at most one home page', () => {
    const pages = parseStorefrontPages([
      page('a', 'about'),
      page('b', 'about'),
      page('s', '', { kind: 'standard' }),
      page('h', 'welcome', { kind: 'home' }),
      page('c', 'contact'),
    ]);
    expect(pages.map((p) => [p.id, p.slug, p.kind])).toEqual([
      ['a', 'about', 'standard'],
      ['s', '', 'home'],
      ['c', 'contact', 'standard'],
    ]);
  });

  it('gives a home page stored with a slug the empty slug', () => {
    expect(parseStorefrontPages([page('h', 'welcome', { kind: 'home' })])[0]).toMatchObject({ slug: '', kind: 'home' });
  });

  it.each([
    ['not a list', { pages: [] }],
    ['entries without id or title', [{ title: 'No id' }, { id: 'x', title: '' }, 'page', null]],
  ])('falls back to the default home page for %s', (_, raw) => {
    expect(parseStorefrontPages(raw)).toEqual([]);
    expect(storefrontPagesOf(raw)).toBe(DEFAULT_STOREFRONT_PAGES);
  });

  it('drops invalid sections and keeps the order of the rest', () => {
    const [parsed] = parseStorefrontPages([
      page('h', '', { sections: [{ id: '1', type: 'contact' }, { id: '2', type: 'hero' }, { id: '3', type: 'banner', title: 'B' }] }),
    ]);
    expect(parsed.sections.map((s) => s.id)).toEqual(['1', '3']);
  });
});

describe('navigation', () => {
  it('keeps valid header items and titled footer columns', () => {
    const navigation = parseStorefrontNavigation({
      header: [{ label: 'Sale', link: { type: 'collection', target: 'sale' } }, { label: 'Bad', link: { type: 'url', target: 'javascript:x' } }, 'x'],
      footer: [{ title: 'Help', items: [{ label: 'Mail', link: { type: 'url', target: 'mailto:a@b.test' } }] }, { title: 'Empty', items: 'none' }, { items: [] }],
    });
    expect(navigation).toEqual({
      header: [{ label: 'Sale', link: { type: 'collection', target: 'sale' } }],
      footer: [
        { title: 'Help', items: [{ label: 'Mail', link: { type: 'url', target: 'mailto:a@b.test' } }] },
        { title: 'Empty', items: [] },
      ],
    });
  });

  it.each([[null], [[]], [{ header: {}, footer: 'x' }]])('reads %j as empty navigation', (raw) => {
    expect(parseStorefrontNavigation(raw)).toEqual({ header: [], footer: [] });
  });
});

describe('legal page titles', () => {
  it.each([
    ['shipping', 'Shipping policy'],
    ['returns', 'Returns & refunds'],
    ['store-hours', 'Store hours'],
    ['cookie_policy', 'Cookie policy'],
    ['constructor', 'Constructor'],
  ])('%s is titled %s', (key, title) => {
    expect(legalPageTitle(key)).toBe(title);
  });
});
