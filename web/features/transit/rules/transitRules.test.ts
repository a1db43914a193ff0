// @vitest-environment node
import { afterEach, describe, expect, it } from 'vitest';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import { TransitError } from '../model/TransitError';
import { INVENTORY_ENDPOINT } from '../../../core/stock/inventoryEndpoint';
import type { TransitMoveInput } from '../model/TransitMoveInput';
import { transitMoveKind } from '../model/transitMoveKind';
import { productKey } from '../../../core/stock/productKey';
import { aBalance, REPAIR, WARRANTY } from '../testing/transitFixtures';
import { applyMoveToBalances } from './applyMoveToBalances';
import { validateTransitLocationName } from './locationNameRule';
import { checkedLocationName, checkEmpty, checkNotBuiltin } from './locationRules';
import { checkMove, type MoveScene } from './moveRules';

afterEach(() => setModuleLanguage('en'));

const failureOf = (act: () => unknown) => {
  try {
    act();
  } catch (failure) {
    if (failure instanceof TransitError) return { code: failure.code, message: failure.message, details: failure.details };
    throw failure;
  }
  return null;
};

const LOCATIONS = [REPAIR, WARRANTY];

describe('the location name rule', () => {
  it.each([
    { title: '100 characters after trimming', name: `  ${'a'.repeat(100)} `, expected: {} },
    { title: '101 characters', name: 'a'.repeat(101), expected: { name: 'Use 100 characters or fewer.' } },
    { title: 'blanks only', name: '   ', expected: { name: 'Enter a location name.' } },
    { title: '"repair" beside "Repair"', name: ' repair ', expected: { name: '"repair" is already in use.' } },
    { title: 'a new name', name: 'Paint shop', expected: {} },
  ])('$title', ({ name, expected }) => expect(validateTransitLocationName(name, LOCATIONS)).toEqual(expected));

  it('lets a location keep its own name in other letter case', () => {
    expect(validateTransitLocationName('SUPPLIER WARRANTY', LOCATIONS, WARRANTY.id)).toEqual({});
  });

  it('quotes a taken name in guillemets in Spanish', () => {
    setModuleLanguage('es');
    expect(validateTransitLocationName('repair', LOCATIONS)).toEqual({ name: '«repair» ya está en uso.' });
  });

  it.each([
    { title: 'a taken name is a duplicate', name: 'REPAIR', code: 'DUPLICATE_NAME' },
    { title: 'a blank name is invalid', name: ' ', code: 'VALIDATION' },
    { title: 'a long name is invalid', name: 'x'.repeat(101), code: 'VALIDATION' },
  ])('$title', ({ name, code }) => expect(failureOf(() => checkedLocationName(name, LOCATIONS))?.code).toBe(code));

  it('stores the trimmed name', () => expect(checkedLocationName('  Paint shop ', LOCATIONS)).toBe('Paint shop'));
});

describe('the built-in lock and the delete rule', () => {
  it.each([
    { change: 'rename' as const, message: "Repair is built in and can't be renamed." },
    { change: 'delete' as const, message: "Repair is built in and can't be deleted." },
  ])('refuses to $change the built-in location', ({ change, message }) => {
    expect(failureOf(() => checkNotBuiltin(REPAIR, change))).toEqual({ code: 'BUILTIN_LOCATION', message, details: {} });
    expect(failureOf(() => checkNotBuiltin(WARRANTY, change))).toBeNull();
  });

  it('refuses a location that still holds units, with the sum', () => {
    const balances = [aBalance('p1', WARRANTY.id, 1), aBalance('p2', WARRANTY.id, 2), aBalance('p1', REPAIR.id, 5)];
    expect(failureOf(() => checkEmpty(WARRANTY, balances))).toEqual({
      code: 'LOCATION_IN_USE',
      message: 'Supplier warranty still holds 3 units. Move them out first.',
      details: { held_units: 3 },
    });
  });

  it('lets an empty location go once its last units moved out', () => {
    const balances = applyMoveToBalances([aBalance('p1', WARRANTY.id, 2)], { productId: 'p1', source: WARRANTY.id, destination: INVENTORY_ENDPOINT, quantity: 2 }, 'now', 't');
    expect(balances).toEqual([]);
    expect(failureOf(() => checkEmpty(WARRANTY, balances))).toBeNull();
  });
});

describe('the move rules, in order', () => {
  const scene: MoveScene = { sellable: 4, locations: LOCATIONS, balances: [aBalance('p1', REPAIR.id, 3)] };
  const move = (overrides: Partial<TransitMoveInput>): TransitMoveInput => ({ tenant_inventory_id: 'p1', source: INVENTORY_ENDPOINT, destination: REPAIR.id, quantity: 1, ...overrides });
  const unknownProduct: MoveScene = { ...scene, sellable: undefined };

  it.each([
    { title: '0 before an unknown product', input: move({ quantity: 0 }), on: unknownProduct, code: 'VALIDATION', details: { quantity: 0 } },
    { title: '1.5 before an unknown product', input: move({ quantity: 1.5 }), on: unknownProduct, code: 'VALIDATION', details: { quantity: 1.5 } },
    { title: '−1 before an unknown product', input: move({ quantity: -1 }), on: unknownProduct, code: 'VALIDATION', details: { quantity: -1 } },
    { title: 'a location to itself', input: move({ source: REPAIR.id }), on: unknownProduct, code: 'VALIDATION', message: 'Choose a destination different from the source.' },
    { title: 'INVENTORY to INVENTORY', input: move({ destination: INVENTORY_ENDPOINT }), on: scene, code: 'VALIDATION', message: 'Choose a destination different from the source.' },
    { title: 'an unknown product', input: move({ destination: 'loc-gone' }), on: unknownProduct, code: 'NOT_FOUND', message: 'Product not found.', details: { tenant_inventory_id: 'p1' } },
    { title: 'an unknown location', input: move({ destination: 'loc-gone', quantity: 99 }), on: scene, code: 'NOT_FOUND', message: 'Transit location not found.', details: { location_id: 'loc-gone' } },
    { title: 'one more than the sellable units', input: move({ quantity: 5 }), on: scene, code: 'INSUFFICIENT_QUANTITY', message: 'Only 4 units are available at the source.', details: { requested: 5, available: 4 } },
    { title: 'one more than the balance', input: move({ source: REPAIR.id, destination: WARRANTY.id, quantity: 4 }), on: scene, code: 'INSUFFICIENT_QUANTITY', message: 'Only 3 units are available at the source.', details: { requested: 4, available: 3 } },
    { title: 'from a location holding none', input: move({ source: WARRANTY.id, destination: INVENTORY_ENDPOINT }), on: scene, code: 'INSUFFICIENT_QUANTITY', message: 'Only 0 units are available at the source.', details: { requested: 1, available: 0 } },
  ])('refuses $title', ({ input, on, code, message, details }) => {
    const failure = failureOf(() => checkMove(input, on));
    expect(failure?.code).toBe(code);
    if (message) expect(failure?.message).toBe(message);
    if (details) expect(failure?.details).toEqual(details);
  });

  it.each([
    { title: 'all sellable units', input: move({ quantity: 4 }) },
    { title: 'the whole balance back to stock', input: move({ source: REPAIR.id, destination: INVENTORY_ENDPOINT, quantity: 3 }) },
  ])('passes $title', ({ input }) => expect(failureOf(() => checkMove(input, scene))).toBeNull());

  it('says "1 unit" in the singular', () => {
    expect(failureOf(() => checkMove(move({ quantity: 2 }), { ...scene, sellable: 1 }))?.message).toBe('Only 1 unit is available at the source.');
  });
});

describe('balances after a move', () => {
  it('adds a missing balance at the destination and keeps an existing one apart', () => {
    const before = [aBalance('p1', REPAIR.id, 3, '2026-01-01T00:00:00.000Z')];
    const after = applyMoveToBalances(before, { productId: 'p1', source: REPAIR.id, destination: WARRANTY.id, quantity: 1 }, '2026-02-01T00:00:00.000Z', 't');
    expect(after.map((balance) => [balance.transit_location_id, balance.in_transit_quantity, balance.created_at, balance.updated_at])).toEqual([
      [REPAIR.id, 2, '2026-01-01T00:00:00.000Z', '2026-02-01T00:00:00.000Z'],
      [WARRANTY.id, 1, '2026-02-01T00:00:00.000Z', '2026-02-01T00:00:00.000Z'],
    ]);
    expect(before[0].in_transit_quantity).toBe(3);
  });
});

describe('move kinds and product keys', () => {
  it.each([
    { source: INVENTORY_ENDPOINT, destination: 'loc-a', kind: 'to-transit' },
    { source: 'loc-a', destination: INVENTORY_ENDPOINT, kind: 'to-inventory' },
    { source: 'loc-a', destination: 'loc-b', kind: 'between' },
  ])('$source → $destination is $kind', ({ source, destination, kind }) => expect(transitMoveKind(source, destination)).toBe(kind));

  it.each([
    { product: { id: 'prod-1', sku: 'QMH-1' }, key: 'prod-1' },
    { product: { sku: 'QMH-1' }, key: 'QMH-1' },
  ])('keys $product as $key', ({ product, key }) => expect(productKey(product)).toBe(key));
});
