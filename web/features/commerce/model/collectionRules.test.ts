// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { EMPTY_COLLECTION_RULES, type CollectionRules } from './collection';
import { conditionLabel, describeCollectionRules, rulesFromWire, rulesToWire, slugifyCollectionTitle, validateCollection } from './collectionRules';

const rules = (change: Partial<CollectionRules>): CollectionRules => ({ ...EMPTY_COLLECTION_RULES, ...change });

describe('collection rules', () => {
  it.each([
    ['manual', [], rules({}), 'manual', 'Pick at least one product.'],
    ['manual', ['p1'], rules({}), 'manual', null],
    ['rules', [], rules({}), 'featured', 'Add at least one condition.'],
    ['rules', [], rules({ inStockOnly: true }), 'featured', null],
    ['rules', [], rules({ brands: ['Acme'] }), 'manual', 'A rule-based collection cannot use a hand-picked order.'],
    ['rules', [], rules({ priceMin: 50, priceMax: 20 }), 'name', 'The lowest price cannot be above the highest.'],
    ['rules', [], rules({ priceMin: 20 }), 'name', null],
    ['manual', ['p1'], rules({ priceMin: 50, priceMax: 20 }), 'manual', 'The lowest price cannot be above the highest.'],
  ] as const)('%s %j %j %s', (kind, productIds, given, sort, problem) => {
    expect(validateCollection(kind, productIds, given, sort)).toBe(problem);
  });

  const names: Record<string, string> = { c1: 'Power Tools', c2: 'Safety' };
  it.each([
    [rules({}), 'Everything published'],
    [rules({ categoryIds: ['c1', 'c2', 'c9'] }), 'Power Tools or Safety or c9'],
    [rules({ brands: ['Acme', 'Bolt'], conditions: ['OPEN_BOX', 'NEW'] }), 'Acme or Bolt · Open Box or New'],
    [rules({ priceMin: 20 }), 'from 20'],
    [rules({ priceMax: 99.5 }), 'up to 99.5'],
    [rules({ priceMin: 10, priceMax: 20, inStockOnly: true, featuredOnly: true }), '10–20 · in stock · featured'],
  ])('describes %j', (given, text) => {
    expect(describeCollectionRules(given, (id) => names[id])).toBe(text);
  });

  it.each([
    ['SCRATCH_DENT', 'Scratch Dent'],
    ['OPEN_BOX', 'Open Box'],
    ['NEW', 'New'],
  ])('%s reads %s', (code, label) => {
    expect(conditionLabel(code)).toBe(label);
  });

  it.each([
    [EMPTY_COLLECTION_RULES, {}],
    [rules({ priceMin: 19.5 }), { price_min: '19.50' }],
    [rules({ categoryIds: ['c1'], priceMax: 0, inStockOnly: true }), { category_ids: ['c1'], price_max: '0.00', in_stock_only: true }],
  ])('to the wire %#', (given, wire) => {
    expect(rulesToWire(given)).toEqual(wire);
    expect(rulesFromWire(rulesToWire(given))).toEqual(given);
  });

  it.each([
    [null, EMPTY_COLLECTION_RULES],
    [{ brands: ['Acme', 3], category_ids: 'c1', price_min: 'x', price_max: '12.5', in_stock_only: 'true', featured_only: true }, rules({ brands: ['Acme'], priceMax: 12.5, featuredOnly: true })],
  ])('from the wire %#', (wire, read) => {
    expect(rulesFromWire(wire)).toEqual(read);
  });

  it.each([
    ['Ofertas de Año', 'ofertas-de-ano'],
    ['  Çà et là!  ', 'ca-et-la'],
    ['!!!', ''],
    [`${'a'.repeat(62)} b`, 'a'.repeat(62)],
  ])('%j gives the address %j', (title, slug) => {
    expect(slugifyCollectionTitle(title)).toBe(slug);
  });
});
