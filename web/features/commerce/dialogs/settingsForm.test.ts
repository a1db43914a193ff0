// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { DEMO_SITES } from '../demo/demoSites';
import type { CatalogProduct } from '../model/catalog';
import type { Site } from '../model/Site';
import { featuredCandidates, settingsFormOf, settingsPatch, toggleCategory } from './settingsForm';

const opened: Site = { ...DEMO_SITES[0]!, contactPhone: null };

const product = (id: string, categoryId: string | null): CatalogProduct => ({ id, title: `Product ${id}`, sku: `SKU-${id}`, categoryId, price: 10, imageUrl: null });
const products = [product('p1', 'cat-power'), product('p2', 'cat-auto'), product('p3', null)];

describe('the settings patch', () => {
  it.each([
    ['nothing changed', {}, null],
    ['only the phone', { contactPhone: ' 555-0100 ' }, { rowVersion: 4, contactPhone: '555-0100' }],
    ['an emptied e-mail', { contactEmail: '   ' }, { rowVersion: 4, contactEmail: null }],
    ['a legal page of blanks only', { legal: { terms: '  ', privacy: opened.legalPages.privacy!, returns: opened.legalPages.returns!, shipping: '' } }, { rowVersion: 4, legalPages: { privacy: opened.legalPages.privacy, returns: opened.legalPages.returns } }],
    ['a chosen category', { categories: ['cat-power'] }, { rowVersion: 4, catalogConfig: { categories: ['cat-power'], featured_product_ids: [], priceList: 'retail' } }],
  ])('%s', (_title, change, patch) => {
    expect(settingsPatch(opened, { ...settingsFormOf(opened), ...change })).toEqual(patch);
  });

  it('keeps the version and the values of the site as it opened, whatever the list reloads meanwhile', () => {
    const form = { ...settingsFormOf(opened), contactPhone: '555-0100' };
    // Another session renamed the site and the list reloaded while the dialog was open.
    const reloaded: Site = { ...opened, name: 'Renamed elsewhere', rowVersion: 5 };
    const patch = settingsPatch(opened, form);
    expect(patch).toEqual({ rowVersion: 4, contactPhone: '555-0100' });
    expect(patch).not.toHaveProperty('name');
    expect(patch?.rowVersion).not.toBe(reloaded.rowVersion);
  });

  it('15 stored featured ids stay until the catalogue changes, which stores the first 12', () => {
    const featured = Array.from({ length: 15 }, (_, i) => `p${i}`);
    const site: Site = { ...opened, catalogConfig: { featured_product_ids: featured } };
    const form = settingsFormOf(site);
    expect(form.featured).toHaveLength(15);
    expect(settingsPatch(site, form)).toBeNull();
    const saved = settingsPatch(site, { ...form, categories: ['cat-power'] });
    expect(saved?.catalogConfig).toEqual({ categories: ['cat-power'], featured_product_ids: featured.slice(0, 12) });
  });
});

describe('catalogue choices', () => {
  it('a chosen category drops featured products outside it; unknown ids stay; Show all brings nothing back', () => {
    const chosen = toggleCategory({ categories: [], featured: ['p1', 'p2', 'p3', 'gone'] }, 'cat-power', products);
    expect(chosen).toEqual({ categories: ['cat-power'], featured: ['p1', 'gone'] });
    expect(toggleCategory(chosen, 'cat-power', products)).toEqual({ categories: [], featured: ['p1', 'gone'] });
  });

  it.each([
    [[], '', ['p1', 'p2', 'p3']],
    [['cat-auto'], '', ['p2']],
    [[], 'sku-p3', ['p3']],
    [['cat-power'], 'p3', []],
  ])('categories %j and search %j list %j', (categories, search, ids) => {
    expect(featuredCandidates(products, categories, search).map((entry) => entry.id)).toEqual(ids);
  });
});
