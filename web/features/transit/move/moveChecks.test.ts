// @vitest-environment node
import { afterEach, describe, expect, it } from 'vitest';
import { setModuleLanguage } from '../../../core/i18n/moduleLanguage';
import { INVENTORY_ENDPOINT } from '../../../core/stock/inventoryEndpoint';
import { parseSerialList } from '../model/parseSerialList';
import { REPAIR, WARRANTY } from '../testing/transitFixtures';
import { availableAtStore, completeEnds, presetKind, resetEnds } from './moveDialogRules';
import { validateMove, type MoveValues } from './validateMove';
import { validateTransfer } from './validateTransfer';

afterEach(() => setModuleLanguage('en'));

const values = (overrides: Partial<MoveValues>): MoveValues => ({ productId: 'p1', source: REPAIR.id, destination: INVENTORY_ENDPOINT, quantity: 1, serials: [], ...overrides });

describe('validateMove', () => {
  const limits = { available: 3, sourceText: 'Repair' };
  it.each([
    { title: 'a valid move', input: values({ quantity: 3 }), expected: {} },
    { title: 'nothing chosen: no quantity check without a product', input: values({ productId: '', source: '', destination: '', quantity: 0 }), expected: { productId: 'Choose a product.', source: 'Choose where the units come from.', destination: 'Choose where the units go.' } },
    { title: 'the same end twice', input: values({ destination: REPAIR.id }), expected: { destination: 'Choose a destination other than the source.' } },
    { title: 'an empty quantity', input: values({ quantity: '' }), expected: { quantity: 'Quantity must be a whole number of at least 1.' } },
    { title: '1.5 units', input: values({ quantity: 1.5 }), expected: { quantity: 'Quantity must be a whole number of at least 1.' } },
    { title: 'one more than held', input: values({ quantity: 4 }), expected: { quantity: 'Only 3 units available at Repair.' } },
    { title: '3 serials for 2 units', input: values({ quantity: 2, serials: ['a', 'b', 'c'] }), expected: { serials: 'You listed 3 serials for 2 units.' } },
  ])('$title', ({ input, expected }) => expect(validateMove(input, limits)).toEqual(expected));

  it('names 0 units at Inventory for a product without stock', () => {
    expect(validateMove(values({ source: INVENTORY_ENDPOINT, destination: REPAIR.id }), { available: 0, sourceText: 'Inventory' })).toEqual({ quantity: 'Only 0 units available at Inventory.' });
  });

  it('writes the shortfall in Spanish', () => {
    setModuleLanguage('es');
    expect(validateMove(values({ quantity: 2 }), { available: 1, sourceText: 'Reparación' })).toEqual({ quantity: 'Solo hay 1 unidad disponible en Reparación.' });
  });
});

describe('parseSerialList', () => {
  it.each([
    { text: 'SN-1, SN-1\nSN-2', expected: ['SN-1', 'SN-2'] },
    { text: '  ,\n ', expected: [] },
    { text: 'b a,b\t c', expected: ['b', 'a', 'c'] },
  ])('$text', ({ text, expected }) => expect(parseSerialList(text)).toEqual(expected));
});

describe('the move dialog’s opening and ends', () => {
  it.each([
    { preset: {}, kind: 'to-transit' },
    { preset: { productId: 'p', source: INVENTORY_ENDPOINT }, kind: 'to-transit' },
    { preset: { productId: 'p', source: REPAIR.id }, kind: 'to-inventory' },
    { preset: { source: REPAIR.id, destination: INVENTORY_ENDPOINT }, kind: 'to-inventory' },
    { preset: { source: REPAIR.id, destination: WARRANTY.id }, kind: 'between' },
  ])('$preset opens as $kind', ({ preset, kind }) => expect(presetKind(preset)).toBe(kind));

  it.each([
    { kind: 'to-transit' as const, holding: [WARRANTY], expected: { source: INVENTORY_ENDPOINT, destination: REPAIR.id } },
    { kind: 'to-inventory' as const, holding: [WARRANTY], expected: { source: WARRANTY.id, destination: INVENTORY_ENDPOINT } },
    { kind: 'between' as const, holding: [REPAIR], expected: { source: REPAIR.id, destination: WARRANTY.id } },
    { kind: 'between' as const, holding: [], expected: { source: '', destination: REPAIR.id } },
  ])('resets the ends of $kind', ({ kind, holding, expected }) => expect(resetEnds(kind, [REPAIR, WARRANTY], holding)).toEqual(expected));

  it('fills only an empty end', () => {
    expect(completeEnds('between', { source: WARRANTY.id, destination: '' }, [REPAIR, WARRANTY], [WARRANTY])).toEqual({ source: WARRANTY.id, destination: REPAIR.id });
    expect(completeEnds('to-inventory', { source: '', destination: INVENTORY_ENDPOINT }, [REPAIR], [])).toEqual({ source: '', destination: INVENTORY_ENDPOINT });
  });

  it.each([
    { title: 'its entry for the store', product: { available: 9, availableByLocation: { a: 4 } }, store: 'a', expected: 4 },
    { title: 'nothing at a store it has no entry for', product: { available: 9, availableByLocation: { a: 4 } }, store: 'b', expected: 0 },
    { title: 'its own count at the current store without a map', product: { available: 9 }, store: 'current', expected: 9 },
    { title: 'nothing at another store without a map', product: { available: 9 }, store: 'b', expected: 0 },
    { title: 'its own count without a store', product: { available: 9 }, store: '', expected: 9 },
  ])('counts $title', ({ product, store, expected }) => {
    expect(availableAtStore({ id: 'p', name: 'P', sku: 'S', category: 'C', ...product }, store, 'current')).toBe(expected);
  });
});

describe('validateTransfer', () => {
  it.each([
    { title: 'a valid transfer', quantity: '4', to: 'north', expected: {} },
    { title: '2.5 units', quantity: '2.5', to: 'north', expected: { quantity: 'Quantity must be a whole number.' } },
    { title: 'an empty quantity', quantity: '', to: 'north', expected: { quantity: 'Quantity must be at least 1.' } },
    { title: '0 units', quantity: '0', to: 'north', expected: { quantity: 'Quantity must be at least 1.' } },
    { title: 'more than the source holds', quantity: '5', to: 'north', expected: { quantity: 'Only 4 units at Main Store.' } },
    { title: 'no destination', quantity: '1', to: '', expected: { to: 'Choose where the units go.' } },
    { title: 'the source again', quantity: '1', to: 'main', expected: { to: 'Choose a location other than the source.' } },
  ])('$title', ({ quantity, to, expected }) => expect(validateTransfer({ from: 'main', to, quantity }, 4, 'Main Store')).toEqual(expected));

  it('says "location" for a source without a name', () => {
    expect(validateTransfer({ from: 'x', to: 'y', quantity: '2' }, 1, undefined)).toEqual({ quantity: 'Only 1 unit at location.' });
  });
});
