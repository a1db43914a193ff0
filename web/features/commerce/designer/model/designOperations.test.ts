// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { moveItem } from '../../model/moveItem';
import type { StorefrontContentPage } from '../../storefront/model/pages';
import { SECTION_TYPES, parseStorefrontSection } from '../../storefront/model/sections';
import { createPage, createSection, defaultLink, duplicateSection } from './designOperations';
import { toPageSlug, uniquePageSlug } from './pageSlugs';
import { serializeSection } from './serializeSiteDesign';

const pageAt = (slug: string): StorefrontContentPage => ({ id: slug, slug, title: slug, kind: 'standard', sections: [] });

describe('page addresses', () => {
  it.each([
    ['Shipping & returns', 'shipping-returns'],
    ['  Über Café  ', 'uber-cafe'],
    ['--A--B--', 'a-b'],
    ['!!!', ''],
    [`${'a'.repeat(62)} b`, 'a'.repeat(62)],
  ])('toPageSlug(%j) is %j', (text, slug) => {
    expect(toPageSlug(text)).toBe(slug);
  });

  it.each([
    ['Cart', [], 'cart-2'],
    ['Sale', [pageAt('sale'), pageAt('sale-2')], 'sale-3'],
    ['?!', [], 'page'],
    ['?!', [pageAt('page')], 'page-2'],
    ['About', [pageAt('contact')], 'about'],
  ])('uniquePageSlug(%j) among %j is %j', (title, pages, slug) => {
    expect(uniquePageSlug(title, pages)).toBe(slug);
  });
});

describe('createPage', () => {
  it('makes a standard page with one text section at a free address', () => {
    const first = createPage(' Shipping & returns ', []);
    expect(first).toMatchObject({ slug: 'shipping-returns', title: 'Shipping & returns', kind: 'standard' });
    expect(first.id).toMatch(/^page-[0-9a-z]{6}$/);
    expect(first.sections).toEqual([{ id: expect.stringMatching(/^rich-text-[0-9a-z]{6}$/), type: 'rich_text', title: 'Shipping & returns', body: 'Write the content of this page here.', align: 'left' }]);
    expect(createPage('Shipping & returns', [first]).slug).toBe('shipping-returns-2');
  });

  it('names an untitled page and cuts long titles', () => {
    expect(createPage('   ', [])).toMatchObject({ title: 'New page', slug: 'new-page' });
    const long = createPage('w'.repeat(150), []);
    expect(long.title).toHaveLength(80);
    expect(long.sections[0]?.title).toHaveLength(120);
  });
});

describe('sections', () => {
  it.each(SECTION_TYPES)('a new %s section has a typed id and survives the storefront parser', (type) => {
    const section = createSection(type);
    expect(section.id).toMatch(new RegExp(`^${type.replace(/_/g, '-')}-[0-9a-z]{6}$`));
    expect(parseStorefrontSection(serializeSection(section))).not.toBeNull();
  });

  it('duplicates deeply under a new id', () => {
    const original = createSection('testimonials');
    const copy = duplicateSection(original);
    expect(copy.id).not.toBe(original.id);
    expect({ ...copy, id: original.id }).toEqual(original);
    if (copy.type === 'testimonials') copy.items[0]!.quote = 'changed';
    expect(original.type === 'testimonials' && original.items[0]?.quote).toBe('Great service and exactly what we needed.');
  });

  it('starts links empty, an external one with its scheme', () => {
    expect(defaultLink('url')).toEqual({ type: 'url', target: 'https://' });
    expect(defaultLink('page')).toEqual({ type: 'page', target: '' });
  });
});

describe('moveItem', () => {
  const list = ['a', 'b', 'c'];
  it.each([
    [2, 0, ['c', 'a', 'b']],
    [0, 2, ['b', 'c', 'a']],
    [1, 1, list],
    [0, 3, list],
    [-1, 0, list],
  ])('from %i to %i', (from, to, expected) => {
    expect(moveItem(list, from, to)).toEqual(expected);
  });

  it('returns the same list when nothing moves', () => {
    expect(moveItem(list, 1, 3)).toBe(list);
  });
});
