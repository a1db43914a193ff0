// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { siteBulkToWire, siteProductPatchToWire, siteProductQueryToWire } from './SiteCatalogApi';
import { siteProductFromWire } from './siteProductWire';

describe('site catalogue wire', () => {
  it.each([
    [{}, { limit: 25, offset: 0 }],
    [{ page: 3, pageSize: 10, q: '  drill ', categoryId: 'c1', published: false, sort: 'price_asc' }, { limit: 10, offset: 20, q: 'drill', category_id: 'c1', published: 'false', sort: 'price_asc' }],
    [{ page: 0, pageSize: 0, q: '   ' }, { limit: 1, offset: 0 }],
  ])('query %j', (query, wire) => {
    expect(siteProductQueryToWire(query)).toEqual(wire);
  });

  it.each([
    [{ priceOverride: 12.5, rowVersion: 2 }, { price_override: 12.5, row_version: 2 }],
    [{ published: undefined, compareAtPrice: null, rowVersion: null }, { published: null, compare_at_price: null }],
    [{ sortOrder: 3 }, { sort_order: 3 }],
  ])('patch %j', (patch, wire) => {
    expect(siteProductPatchToWire(patch)).toEqual(wire);
  });

  it.each([
    [{ productIds: ['a'], published: true }, { product_ids: ['a'], published: true }],
    [{ productIds: [], categoryId: 'c1' }, { category_id: 'c1', published: false }],
    [{ categoryId: 'c1', clearOverride: true, published: true }, { category_id: 'c1', clear_override: true }],
  ])('bulk %j', (input, wire) => {
    expect(siteBulkToWire(input)).toEqual(wire);
  });

  it('reads decimal texts and unreadable numbers', () => {
    expect(siteProductFromWire({ id: 'p', base_price: 'n/a', price_override: '12.50', compare_at_price: '', quantity: '7', published: true })).toMatchObject({
      basePrice: 0,
      priceOverride: 12.5,
      effectivePrice: 0,
      compareAtPrice: null,
      quantity: 7,
      publishedOverride: null,
      rowVersion: null,
    });
  });
});
