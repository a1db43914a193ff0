import { beforeEach, describe, expect, it } from 'vitest';
import { fakeApiSession } from '../../../core/session/testing/fakeApiSession';
import { CustomItemsApi } from './CustomItemsApi';
import type { CustomItemsService } from './CustomItemsService';
import { defaultTaxZone } from './defaultTaxZone';
import { findTaxZone } from './findTaxZone';
import { invoicePreferences } from './invoicePreferences';
import { emptyInvoicePreferences, type InvoicePreferences } from './emptyInvoicePreferences';
import { LocalCustomItems } from './LocalCustomItems';
import { LocalTaxZones } from './LocalTaxZones';
import { migrateLocalCustomItems } from './migrateLocalCustomItems';
import { migrateLocalTaxZones } from './migrateLocalTaxZones';
import { stateTaxZone } from './stateTaxZone';
import type { TaxZonesService } from './TaxZonesService';
import { TaxZonesApi } from './TaxZonesApi';
import { US_STATE_TAX_ZONES } from './usSalesTax';

const STORE = 'main';
const KEY = `qmh_invoice_preferences_${STORE}`;
const store = (preferences: Partial<InvoicePreferences>) => invoicePreferences.write(STORE, { ...emptyInvoicePreferences(), ...preferences });

beforeEach(() => localStorage.clear());

describe('invoicePreferences.read', () => {
  it.each([
    ['a valid value', { notes: ['Net 30'], customItems: [{ id: 'i1', name: 'Fee', unitPrice: 5 }], taxZones: [], defaultTaxZoneId: 'std:TX' }, { notes: ['Net 30'], customItems: [{ id: 'i1', name: 'Fee', unitPrice: 5 }], taxZones: [], defaultTaxZoneId: 'std:TX' }],
    ['a number among the notes', { notes: ['Keep dry', 7], customItems: [], taxZones: [] }, { ...emptyInvoicePreferences(), notes: ['Keep dry'] }],
    ['a default that is not text', { notes: [], customItems: [], taxZones: [], defaultTaxZoneId: 4 }, emptyInvoicePreferences()],
    ['notes without the item and zone lists', { notes: ['Keep dry'] }, emptyInvoicePreferences()],
    ['a zone list that is not a list', { notes: [], customItems: [], taxZones: {} }, emptyInvoicePreferences()],
  ])('reads %s', (_name, stored, expected) => {
    localStorage.setItem(KEY, JSON.stringify(stored));
    expect(invoicePreferences.read(STORE)).toEqual(expected);
  });

  it.each([['text that is not JSON', '{notes'], ['null', 'null'], ['a bare number', '12']])('reads %s as empty', (_name, text) => {
    localStorage.setItem(KEY, text);
    expect(invoicePreferences.read(STORE)).toEqual(emptyInvoicePreferences());
  });

  it('reads a store without preferences as empty, and keeps stores apart', () => {
    store({ notes: ['Only here'] });
    expect(invoicePreferences.read('north')).toEqual(emptyInvoicePreferences());
  });
});

describe('state tax zones', () => {
  it('lists 51 zones sorted by name, the zero-rate states included', () => {
    expect(US_STATE_TAX_ZONES).toHaveLength(51);
    const names = US_STATE_TAX_ZONES.map((zone) => zone.name);
    expect(names).toEqual([...names].sort((a, b) => a.localeCompare(b)));
    expect(names.slice(names.indexOf('Delaware'), names.indexOf('Delaware') + 3)).toEqual(['Delaware', 'District of Columbia', 'Florida']);
    expect(US_STATE_TAX_ZONES.filter((zone) => zone.rate === 0).map((zone) => zone.name)).toEqual(['Alaska', 'Delaware', 'Montana', 'New Hampshire', 'Oregon']);
  });

  it.each([
    [' ca ', { id: 'std:CA', name: 'California', rate: 7.25 }],
    ['tx', { id: 'std:TX', name: 'Texas', rate: 6.25 }],
    ['', undefined],
    ['ZZ', undefined],
    [undefined, undefined],
  ])('stateTaxZone(%j)', (code, expected) => {
    expect(stateTaxZone(code)).toEqual(expected);
  });

  it.each([
    ['std:TX', [], 'Texas'],
    ['z-1', [{ id: 'z-1', name: 'Downtown', rate: 8 }], 'Downtown'],
    ['', [{ id: '', name: 'Blank id', rate: 1 }], undefined],
    ['z-9', [], undefined],
  ])('findTaxZone(%j) among custom zones', (id, custom, expected) => {
    expect(findTaxZone(id, custom)?.name).toBe(expected);
  });
});

describe('defaultTaxZone', () => {
  const downtown = { id: 'z-1', name: 'Downtown', rate: 8.5 };
  it.each([
    ['a saved custom default', 'z-1', [downtown], 'TX', 'Downtown'],
    ['a saved state default over the store’s state', 'std:CA', [], 'TX', 'California'],
    ['a default that no longer resolves: the store’s state', 'z-gone', [downtown], 'tx', 'Texas'],
    ['no default: the store’s state', null, [], 'ME', 'Maine'],
    ['no default and no state: none', null, [], undefined, undefined],
  ])('%s', (_name, id, custom, state, expected) => {
    expect(defaultTaxZone(id, custom, state)?.name).toBe(expected);
  });
});

describe('local tax zones and custom items', () => {
  it('replaces a zone of the same name under its old id, trims the name and rounds the rate to three decimals', async () => {
    store({ taxZones: [{ id: 'old', name: 'downtown', rate: 5 }, { id: 'b', name: 'Airport', rate: 2 }] });
    const saved = await new LocalTaxZones(STORE).save('  Downtown ', 8.1234);
    expect(saved).toEqual({ id: 'old', name: 'Downtown', rate: 8.123 });
    expect(invoicePreferences.read(STORE).taxZones).toEqual([saved, { id: 'b', name: 'Airport', rate: 2 }]);
    expect((await new LocalTaxZones(STORE).list()).map((zone) => zone.name)).toEqual(['Airport', 'Downtown']);
  });

  it('appends a new zone with a fresh id, rounding halves up', async () => {
    const saved = await new LocalTaxZones(STORE).save('Uptown', 6.8755);
    expect(saved).toMatchObject({ name: 'Uptown', rate: 6.876 });
    expect(saved.id).toMatch(/^[0-9a-f-]{36}$/);
  });

  it('keeps an item’s price unrounded and sorts items ignoring case and accents', async () => {
    const items = new LocalCustomItems(STORE);
    await items.save('éclair box', 4.555);
    await items.save('Delivery', 25);
    await items.save('delivery', 30);
    expect((await items.list()).map((item) => [item.name, item.unitPrice])).toEqual([
      ['delivery', 30],
      ['éclair box', 4.555],
    ]);
  });
});

describe('remote save bodies and failures', () => {
  it.each([
    [8.1234, '8.123'],
    [6, '6'],
    [6.875, '6.875'],
    [0, '0'],
  ])('a zone rate %d is sent as %j', async (rate, text) => {
    const { session, calls } = fakeApiSession(() => ({ id: 'z', name: 'Zone', rate_percent: text }));
    const saved = await new TaxZonesApi(session).save(' Zone ', rate);
    expect(calls[0]).toMatchObject({ method: 'PUT', path: '/api/v1/invoice-tax-zones', body: { name: 'Zone', rate_percent: text } });
    expect(saved.rate).toBe(Number(text));
  });

  it.each([
    [5.5, '5.50'],
    [49, '49.00'],
    [0.125, '0.13'],
  ])('an item price %d is sent as %j', async (price, text) => {
    const { session, calls } = fakeApiSession(() => ({ id: 'i', name: 'Fee', unit_price: text }));
    await new CustomItemsApi(session).save('Fee', price);
    expect(calls[0].body).toEqual({ name: 'Fee', unit_price: text });
  });

  it.each([
    [{ statusCode: 422, message: 'bad' }, 'VALIDATION', 'Check the zone name and a rate from 0 to 100%.', 'Give the item a name and a price greater than $0.'],
    [{ statusCode: 500, message: 'boom' }, 'UNAVAILABLE', 'The tax zone could not be saved. Try again.', 'The item could not be saved. Try again.'],
    [new TypeError('network'), 'UNAVAILABLE', 'The tax zone could not be saved. Try again.', 'The item could not be saved. Try again.'],
  ])('a failed save (%j) gives the domain’s error', async (failure, code, zoneMessage, itemMessage) => {
    const { session } = fakeApiSession(() => Promise.reject(failure));
    await expect(new TaxZonesApi(session).save('Zone', 5)).rejects.toMatchObject({ name: 'TaxZoneError', code, message: zoneMessage });
    await expect(new CustomItemsApi(session).save('Fee', 5)).rejects.toMatchObject({ name: 'CustomItemError', code, message: itemMessage });
  });

  it('a failed read gives the domain’s error with its own text', async () => {
    const { session } = fakeApiSession(() => Promise.reject({ statusCode: 503, message: 'down' }));
    await expect(new TaxZonesApi(session).list()).rejects.toMatchObject({ name: 'TaxZoneError', code: 'UNAVAILABLE', message: expect.stringMatching(/^Your saved tax zones/) });
    await expect(new CustomItemsApi(session).list()).rejects.toMatchObject({ name: 'CustomItemError', code: 'UNAVAILABLE', message: 'Your saved items couldn’t be loaded.' });
  });

  it('maps list records, reading unconvertible numbers as 0', async () => {
    const { session } = fakeApiSession(() => [{ id: 'z', name: 'Zone', rate_percent: 'x' }, { id: 'y', name: 'Y', rate_percent: 7.5 }]);
    expect(await new TaxZonesApi(session).list()).toEqual([
      { id: 'z', name: 'Zone', rate: 0 },
      { id: 'y', name: 'Y', rate: 7.5 },
    ]);
  });
});

/** A server that numbers what it stores and refuses the names it is told to. */
function fakeServer(failing: string[] = []) {
  const saved: Array<[string, number]> = [];
  const save = async (name: string, value: number) => {
    if (failing.includes(name)) throw new TypeError('network');
    saved.push([name, value]);
    return { id: `srv-${saved.length}`, name, rate: value, unitPrice: value };
  };
  return { saved, zones: { list: async () => [], save } satisfies TaxZonesService, items: { list: async () => [], save } satisfies CustomItemsService };
}

describe('migrateLocalTaxZones', () => {
  it('saves the valid zones, moves the default to the server’s id and drops invalid ones', async () => {
    store({ taxZones: [{ id: 'loc-a', name: 'Downtown', rate: 5 }, { id: 'loc-b', name: 'Too high', rate: 150 }, { id: 'loc-c', name: '  ', rate: 3 }], defaultTaxZoneId: 'loc-a', notes: ['Keep'] });
    const server = fakeServer();
    await migrateLocalTaxZones(STORE, server.zones);
    expect(server.saved).toEqual([['Downtown', 5]]);
    expect(invoicePreferences.read(STORE)).toEqual({ ...emptyInvoicePreferences(), notes: ['Keep'], defaultTaxZoneId: 'srv-1' });
  });

  it('keeps a zone whose save fails, with the default on its local id, and tries it again next time', async () => {
    store({ taxZones: [{ id: 'loc-a', name: 'Downtown', rate: 5 }], defaultTaxZoneId: 'loc-a' });
    await migrateLocalTaxZones(STORE, fakeServer(['Downtown']).zones);
    expect(invoicePreferences.read(STORE)).toMatchObject({ taxZones: [{ id: 'loc-a' }], defaultTaxZoneId: 'loc-a' });
    const server = fakeServer();
    await migrateLocalTaxZones(STORE, server.zones);
    expect(invoicePreferences.read(STORE)).toMatchObject({ taxZones: [], defaultTaxZoneId: 'srv-1' });
  });

  it('keeps a default the form chose while the migration ran', async () => {
    store({ taxZones: [{ id: 'loc-a', name: 'Downtown', rate: 5 }], defaultTaxZoneId: 'loc-a' });
    const zones: TaxZonesService = {
      list: async () => [],
      save: async (name, rate) => {
        store({ ...invoicePreferences.read(STORE), defaultTaxZoneId: 'std:CA' });
        return { id: 'srv-1', name, rate };
      },
    };
    await migrateLocalTaxZones(STORE, zones);
    expect(invoicePreferences.read(STORE)).toMatchObject({ taxZones: [], defaultTaxZoneId: 'std:CA' });
  });
});

describe('migrateLocalCustomItems', () => {
  it('saves valid items in order, drops blank or unpriced ones and keeps the failed ones', async () => {
    store({ customItems: [{ id: 'a', name: 'Delivery', unitPrice: 25 }, { id: 'b', name: 'Free', unitPrice: 0 }, { id: 'c', name: 'Setup', unitPrice: 40 }, { id: 'd', name: '', unitPrice: 9 }] });
    const server = fakeServer(['Setup']);
    await migrateLocalCustomItems(STORE, server.items);
    expect(server.saved).toEqual([['Delivery', 25]]);
    expect(invoicePreferences.read(STORE).customItems).toEqual([{ id: 'c', name: 'Setup', unitPrice: 40 }]);
  });

  it('writes nothing when there is nothing to move', async () => {
    const server = fakeServer();
    await migrateLocalCustomItems(STORE, server.items);
    expect(localStorage.getItem(KEY)).toBeNull();
  });
});
