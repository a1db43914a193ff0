import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { Store } from '../../../core/session/Store';
import type { Product } from '../model/Product';
import { createProductService } from './createProductService';
import { legacyProductsKey } from './legacyProductsKey';
import { LocalProducts } from './LocalProducts';
import { ProductError } from './ProductError';
import { ProductsApi } from './ProductsApi';
import type { ProductSearchQuery } from './ProductsService';
import { readLocalProducts } from './readLocalProducts';
import { seedProductsForStore } from './seedProductsForStore';
import { workspaceStoreKey } from '../../../core/demo/WorkspaceStore';
import { writeLocalProducts } from './testing/writeLocalProducts';

const MAIN: Store = { id: 'main', name: 'Main Store', shortName: 'Main', location: 'Santo Domingo', warehouse: 'Central', inventoryFactor: 1, revenueFactor: 1 };
const NORTH: Store = { ...MAIN, id: 'north', name: 'North Branch', shortName: 'North', inventoryFactor: 0.64 };
const HALF: Store = { ...MAIN, id: 'half', inventoryFactor: 0.5 };

const NOW = '2026-10-01T15:00:00.000Z';

const mainService = () => new LocalProducts('main', seedProductsForStore(MAIN));
const envelopeOf = (storeId: string) => JSON.parse(localStorage.getItem(workspaceStoreKey(storeId))!);

const product = (over: Partial<Product>): Product => ({
  sku: 'NEW-1',
  name: 'New thing',
  category: 'Garden',
  quantity: 4,
  reorderPoint: 1,
  location: 'M-Z-01-01',
  status: 'In stock',
  updatedAt: '2026-09-30',
  taxable: true,
  ...over,
});

beforeEach(() => {
  localStorage.clear();
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(new Date(NOW));
});

afterEach(() => vi.useRealTimers());

describe('demo catalogue of a store', () => {
  it.each<{ store: Store; sku: string; quantity: number; bin: string }>([
    { store: HALF, sku: 'QMH-1042', quantity: 9, bin: 'M-A-03-12' },
    { store: HALF, sku: 'QMH-1541', quantity: 4, bin: 'M-D-02-06' },
    { store: HALF, sku: 'QMH-3208', quantity: 3, bin: 'M-A-08-03' },
    { store: NORTH, sku: 'QMH-1042', quantity: 12, bin: 'N-A-03-12' },
    { store: MAIN, sku: 'QMH-2310', quantity: 0, bin: 'M-C-07-02' },
  ])('$store.id holds $quantity of $sku at $bin', ({ store, sku, quantity, bin }) => {
    const row = seedProductsForStore(store).find((p) => p.sku === sku)!;
    expect({ quantity: row.quantity, location: row.location }).toEqual({ quantity, location: bin });
  });

  it('the first list writes the catalogue to the envelope and the legacy key; later lists read the envelope', async () => {
    const service = mainService();
    const first = await service.list();
    expect(first).toHaveLength(7);
    expect(envelopeOf('main')).toMatchObject({ version: 1, updatedAt: NOW, data: { inventory: first } });
    expect(JSON.parse(localStorage.getItem(legacyProductsKey('main'))!)).toEqual(first);
    localStorage.removeItem(legacyProductsKey('main'));
    expect(await service.list()).toEqual(first);
  });

  it.each<{ title: string; envelope?: string; legacy?: string; skus: string[] }>([
    { title: 'an envelope of version 2 is ignored and the catalogue written again', envelope: '{"version":2,"data":{"inventory":[]}}', skus: ['QMH-1042'] },
    { title: 'an envelope that is no JSON', envelope: '{oops', skus: ['QMH-1042'] },
    { title: 'a list as envelope', envelope: '[1,2]', skus: ['QMH-1042'] },
    { title: 'the legacy list is migrated, bad rows skipped', legacy: JSON.stringify([product({ sku: 'OLD-1' }), { sku: 'broken' }]), skus: ['OLD-1'] },
    { title: 'a legacy text null gives the catalogue', legacy: 'null', skus: ['QMH-1042'] },
  ])('$title', async ({ envelope, legacy, skus }) => {
    if (envelope) localStorage.setItem(workspaceStoreKey('main'), envelope);
    if (legacy) localStorage.setItem(legacyProductsKey('main'), legacy);
    const listed = await mainService().list();
    expect(listed.map((p) => p.sku)).toEqual(expect.arrayContaining(skus));
    expect(envelopeOf('main').version).toBe(1);
  });

  it('keeps other modules’ fields of the envelope', async () => {
    localStorage.setItem(workspaceStoreKey('main'), JSON.stringify({ version: 1, updatedAt: '', data: { customers: [{ id: 'c' }] } }));
    await mainService().create(product({}));
    expect(envelopeOf('main').data.customers).toEqual([{ id: 'c' }]);
  });
});

describe('create, update, delete', () => {
  it('creates newest first and refuses a taken SKU', async () => {
    const service = mainService();
    const created = await service.create(product({ quantity: -2 }));
    expect(created).toMatchObject({ quantity: 0, status: 'Out of stock', rowVersion: 1 });
    expect((await service.list())[0].sku).toBe('NEW-1');
    await expect(service.create(product({}))).rejects.toMatchObject({ code: 'CONFLICT', message: 'Another product already uses the SKU NEW-1.' });
  });

  it('an update at the version it was read at applies and moves the version on; a stale one changes nothing', async () => {
    const service = mainService();
    const read = (await service.getBySku('QMH-1042'))!;
    const first = await service.update('QMH-1042', { ...read, quantity: 30 });
    expect(first).toMatchObject({ quantity: 30, rowVersion: 2 });

    const stale = service.update('QMH-1042', { ...read, quantity: 1, name: 'Overwritten' });
    await expect(stale).rejects.toBeInstanceOf(ProductError);
    await expect(stale).rejects.toMatchObject({ code: 'CONFLICT', message: 'This record changed since you opened it. Reload it and try again.' });
    expect(await service.getBySku('QMH-1042')).toMatchObject({ quantity: 30, name: 'Cordless Impact Driver', rowVersion: 2 });

    const unversioned = await service.update('QMH-1042', { ...read, rowVersion: undefined, quantity: 2 });
    expect(unversioned).toMatchObject({ quantity: 2, rowVersion: 3 });
  });

  it('update of a SKU not listed fails; a changed SKU keeps the serials under the old one', async () => {
    const service = mainService();
    await expect(service.update('NOPE', product({}))).rejects.toMatchObject({ code: 'NOT_FOUND', message: 'No product with SKU NOPE' });
    const read = (await service.getBySku('QMH-1042'))!;
    await service.generateSerials(read, 1);
    await service.update('QMH-1042', { ...read, sku: 'QMH-9999' });
    expect(await service.getBySku('QMH-1042')).toBeNull();
    expect(await service.getBySku('QMH-9999')).not.toBeNull();
    expect(envelopeOf('main').data.serials['QMH-1042']).toHaveLength(1);
  });

  it('a deleted product is gone for every reader of the store', async () => {
    const service = mainService();
    await service.list();
    await service.delete('QMH-2754');
    expect((await service.list()).map((p) => p.sku)).not.toContain('QMH-2754');
    expect(readLocalProducts(MAIN).map((p) => p.sku)).not.toContain('QMH-2754');
    expect(JSON.parse(localStorage.getItem(legacyProductsKey('main'))!).map((p: Product) => p.sku)).not.toContain('QMH-2754');
  });
});

describe('store serials', () => {
  const driver = () => mainService().getBySku('QMH-1042') as Promise<Product>;

  it('continue after every serial ever made, retired ones included', async () => {
    const service = mainService();
    const item = await driver();
    const [first] = await service.generateSerials(item, 3);
    await service.retireSerial(item, first.id);
    expect(await service.generateSerials(item, 2)).toEqual([
      { id: 'QMH-1042-4', storeSerial: 'SN-QMH1042-0004' },
      { id: 'QMH-1042-5', storeSerial: 'SN-QMH1042-0005' },
    ]);
    expect((await service.listSerials(item)).map((s) => s.id)).toEqual(['QMH-1042-2', 'QMH-1042-3', 'QMH-1042-4', 'QMH-1042-5']);
    expect((await service.allSerials(item))[0]).toEqual({ id: 'QMH-1042-1', storeSerial: 'SN-QMH1042-0001', retiredAt: NOW });
  });

  it('use the model serial as base when there is one', async () => {
    const service = mainService();
    const item = { ...(await driver()), serialNumber: ' ABC123 ' };
    await service.generateSerials(item, 3);
    expect((await service.generateSerials(item, 2)).map((s) => s.storeSerial)).toEqual(['ABC123-0004', 'ABC123-0005']);
  });

  it('retiring keeps the first retirement time, and an unknown id is refused and changes nothing', async () => {
    const service = mainService();
    const item = await driver();
    const [serial] = await service.generateSerials(item, 1);
    await service.retireSerial(item, serial.id);
    vi.setSystemTime(new Date('2026-10-02T00:00:00.000Z'));
    await service.retireSerial(item, serial.id);
    await expect(service.retireSerial(item, 'QMH-1042-99')).rejects.toMatchObject({ code: 'NOT_FOUND', message: 'That record no longer exists.' });
    expect(await service.allSerials(item)).toEqual([{ ...serial, retiredAt: NOW }]);
  });

  it.each<{ title: string; arrange: (service: LocalProducts, item: Product) => Promise<void>; expected: string[] }>([
    {
      title: 'a product made again under a deleted SKU does not get its numbers',
      arrange: async (service, item) => {
        await service.generateSerials(item, 2);
        await service.delete(item.sku);
        await service.create({ ...item, rowVersion: undefined });
      },
      expected: ['SN-QMH1042-0003'],
    },
    {
      title: 'another SKU that cleans to the same text skips the taken serials',
      arrange: async (service, item) => {
        await service.create({ ...item, sku: 'QMH1042' });
        await service.generateSerials({ ...item, sku: 'QMH1042' }, 2);
      },
      expected: ['SN-QMH1042-0003'],
    },
    {
      title: 'another product with the same model serial',
      arrange: async (service, item) => {
        await service.generateSerials({ ...item, sku: 'OTHER', serialNumber: 'SN-QMH1042' }, 1);
      },
      expected: ['SN-QMH1042-0002'],
    },
  ])('$title', async ({ arrange, expected }) => {
    const service = mainService();
    const item = await driver();
    await arrange(service, item);
    const made = await service.generateSerials(await driver(), 1);
    expect(made.map((s) => s.storeSerial)).toEqual(expected);
    const all = Object.values(envelopeOf('main').data.serials as Record<string, Array<{ storeSerial: string }>>).flat();
    expect(new Set(all.map((s) => s.storeSerial)).size).toBe(all.length);
  });

  it.each<{ count: number; made: number }>([
    { count: 0, made: 0 },
    { count: -3, made: 0 },
  ])('a count of $count makes $made', async ({ count, made }) => {
    expect(await mainService().generateSerials(await driver(), count)).toHaveLength(made);
  });

  it('writes numbers from 10000 on without padding', async () => {
    const service = mainService();
    const item = await driver();
    service.writeSerials(item.sku, Array.from({ length: 9999 }, (_, i) => ({ id: `QMH-1042-${i + 1}`, storeSerial: `old-${i}` })));
    expect((await service.generateSerials(item, 1))[0]).toEqual({ id: 'QMH-1042-10000', storeSerial: 'SN-QMH1042-10000' });
  });
});

describe('search', () => {
  const base: ProductSearchQuery = { page: 1, pageSize: 50 };
  const skusOf = async (query: Partial<ProductSearchQuery>) => (await mainService().search({ ...base, ...query })).items.map((p) => p.sku);

  it.each<{ title: string; query: Partial<ProductSearchQuery>; skus: string[] }>([
    { title: 'an action label matches no product', query: { query: 'pdf' }, skus: [] },
    { title: 'another action label', query: { query: 'edit' }, skus: [] },
    { title: 'the barcode', query: { query: '012345678905' }, skus: ['QMH-1042'] },
    { title: 'name, any case', query: { query: '  MULTIMETER ' }, skus: ['QMH-2754'] },
    { title: 'part of a SKU', query: { query: 'qmh-18' }, skus: [] },
    { title: 'the category', query: { query: 'automotive' }, skus: ['QMH-0884', 'QMH-1907'] },
    { title: 'the bin', query: { query: 'm-b-04' }, skus: ['QMH-1907'] },
    { title: 'the quantity as a number', query: { query: '24' }, skus: ['QMH-2754'] },
    { title: 'the status', query: { query: 'out of' }, skus: ['QMH-2310'] },
    { title: 'SQL-looking text is just text', query: { query: "' OR 1=1 --" }, skus: [] },
    { title: 'status filter', query: { status: 'Out of stock' }, skus: ['QMH-2310'] },
    { title: 'category by name', query: { categoryId: 'Electrical', sort: 'sku' }, skus: ['QMH-2310', 'QMH-2754'] },
    { title: 'bin prefix', query: { location: 'M-A', sort: 'sku' }, skus: ['QMH-1042', 'QMH-3208'] },
    { title: 'a bin prefix of another store', query: { location: 'N-' }, skus: [] },
    { title: 'both day bounds include their day', query: { updatedFrom: '2026-09-20', updatedTo: '2026-09-24', sort: 'updated' }, skus: ['QMH-0884', 'QMH-2310', 'QMH-1907'] },
    { title: 'the listed SKUs only', query: { skus: ['QMH-3208', 'QMH-0884', 'NOPE'], sort: 'sku' }, skus: ['QMH-0884', 'QMH-3208'] },
    { title: 'an empty SKU list keeps none', query: { skus: [] }, skus: [] },
    { title: 'quantity descending', query: { sort: 'quantity_desc', pageSize: 3 }, skus: ['QMH-2754', 'QMH-1042', 'QMH-1907'] },
    { title: 'price ascending', query: { sort: 'price_asc', pageSize: 2 }, skus: ['QMH-1541', 'QMH-2754'] },
    { title: 'page two', query: { sort: 'sku', page: 2, pageSize: 3 }, skus: ['QMH-1907', 'QMH-2310', 'QMH-2754'] },
  ])('$title', async ({ query, skus }) => {
    expect(await skusOf(query)).toEqual(skus);
  });

  it('matches unit serials and model serials carried on the record', async () => {
    const service = mainService();
    await service.create(product({ sku: 'SER-1', serialNumbers: ['UNIT-77'], serialNumber: 'MODEL-5' }));
    expect((await service.search({ ...base, query: 'unit-77' })).items.map((p) => p.sku)).toEqual(['SER-1']);
    expect((await service.search({ ...base, query: 'model-5' })).items.map((p) => p.sku)).toEqual(['SER-1']);
  });

  it('sorts by cost with those without cost last, ties by name then SKU, and counts all matches', async () => {
    const service = mainService();
    await service.write([
      product({ sku: 'D', name: 'Beta', cost: undefined }),
      product({ sku: 'C', name: 'Alpha', cost: 5 }),
      product({ sku: 'B', name: 'Alpha', cost: 5 }),
      product({ sku: 'A', name: 'Zed', cost: 1 }),
      product({ sku: 'E', name: 'Alpha', cost: undefined }),
    ]);
    const page = await service.search({ ...base, sort: 'cost_asc', pageSize: 4 });
    expect(page.items.map((p) => p.sku)).toEqual(['A', 'B', 'C', 'E']);
    expect(page.total).toBe(5);
  });
});

describe('categories and receipts', () => {
  it('lists stored and used categories with their counts, sorted by character order', async () => {
    const service = mainService();
    await service.createCategory('  adhesives ');
    expect(await service.listCategories()).toEqual([
      { id: 'Automotive', name: 'Automotive', productCount: 2 },
      { id: 'Electrical', name: 'Electrical', productCount: 2 },
      { id: 'Power tools', name: 'Power tools', productCount: 1 },
      { id: 'Safety', name: 'Safety', productCount: 1 },
      { id: 'Storage', name: 'Storage', productCount: 1 },
      { id: 'adhesives', name: 'adhesives', productCount: 0 },
    ]);
  });

  it.each<{ name: string; code: string; message: string }>([
    { name: '   ', code: 'VALIDATION', message: 'Enter a category name.' },
    { name: 'SAFETY', code: 'CONFLICT', message: 'That category already exists.' },
  ])('creating "$name" fails', async ({ name, code, message }) => {
    await expect(mainService().createCategory(name)).rejects.toMatchObject({ code, message });
  });

  it('deletes only categories no product uses; renaming moves the products', async () => {
    const service = mainService();
    await expect(service.deleteCategory('Safety')).rejects.toMatchObject({ message: 'This category is assigned to products and cannot be deleted.' });
    await service.createCategory('Unused');
    await service.deleteCategory('Unused');
    expect((await service.listCategories()).map((c) => c.name)).not.toContain('Unused');
    await service.renameCategory('Automotive', ' Auto ');
    expect((await service.search({ page: 1, pageSize: 9, categoryId: 'Auto' })).total).toBe(2);
    expect((await service.listCategories()).map((c) => c.name)).not.toContain('Automotive');
    await expect(service.renameCategory('Auto', ' ')).rejects.toMatchObject({ message: 'Enter a category name.' });
  });

  it.each<{ count: number }>([{ count: 1.5 }, { count: 0 }, { count: -1 }, { count: Number.NaN }])('receiving $count units fails', async ({ count }) => {
    const service = mainService();
    await expect(service.receiveUnits((await service.getBySku('QMH-1042'))!, count)).rejects.toMatchObject({ message: 'Units received must be at least 1.' });
  });

  it('receiving units adds to the stored quantity and stamps the time', async () => {
    const service = mainService();
    await expect(service.receiveUnits(product({ sku: 'NOPE' }), 2)).rejects.toMatchObject({ code: 'NOT_FOUND', message: 'No product with SKU NOPE' });
    const received = await service.receiveUnits((await service.getBySku('QMH-0884'))!, 3);
    expect(received).toMatchObject({ quantity: 7, updatedAt: NOW });
  });

  it('intake adds to a known SKU and fills its barcode, or makes a new product', async () => {
    const service = mainService();
    const known = await service.receive({ upc: '000111222333', sku: 'QMH-0884', condition: 'USED', price: 1, quantity: 2 });
    expect(known).toMatchObject({ quantity: 6, barcode: '000111222333', unitPrice: 245 });
    const again = await service.receive({ upc: '999', sku: 'QMH-1042', condition: 'NEW', price: 1, quantity: 1 });
    expect(again.barcode).toBe('012345678905');
    const fresh = await service.receive({ upc: '036000291452', sku: 'QMH-2000', condition: 'OPEN_BOX', price: 12.5, quantity: 3, conditionNotes: 'Box dented' });
    expect(fresh).toMatchObject({
      sku: 'QMH-2000',
      name: 'QMH-2000',
      category: 'Uncategorized',
      quantity: 3,
      reorderPoint: 0,
      location: '',
      status: 'In stock',
      updatedAt: NOW,
      barcode: '036000291452',
      unitPrice: 12.5,
      description: 'Box dented',
    });
    expect(fresh.condition).toBeUndefined();
  });

  it('summary counts the store; the sample rows have no reorder point, so only empty ones are not in stock', async () => {
    expect(await mainService().summary()).toEqual({
      total: 7,
      inStock: 6,
      lowStock: 0,
      outOfStock: 1,
      totalUnits: 70,
      totalValue: 18 * 189.99 + 4 * 245 + 11 * 329 + 7 * 18.75 + 24 * 64.99 + 6 * 549,
    });
  });

  it('images become data URLs in slot order', async () => {
    const service = mainService();
    const item = (await service.getBySku('QMH-1042'))!;
    const saved = await service.saveImages(item, [{ url: 'https://cdn/kept.png' }, { url: 'blob:x', file: new Blob(['png'], { type: 'image/png' }) }]);
    expect(saved.imageUrls).toEqual(['https://cdn/kept.png', 'data:image/png;base64,cG5n']);
    expect(saved.imageUrl).toBe('https://cdn/kept.png');
    const cleared = await service.saveImages(saved, []);
    expect(cleared.imageUrls).toBeUndefined();
    await expect(service.uploadImage(cleared, new Blob(['x'], { type: 'image/gif' }))).rejects.toMatchObject({ code: 'VALIDATION' });
  });
});

describe('the other readers of demo products', () => {
  it('readLocalProducts gives the catalogue the section lists while nothing is stored, then what was written', async () => {
    expect(readLocalProducts(MAIN)).toHaveLength(7);
    expect(readLocalProducts(MAIN)).toEqual(await mainService().list());
    writeLocalProducts(MAIN, [product({ sku: 'ONLY' })]);
    expect(readLocalProducts(MAIN).map((p) => p.sku)).toEqual(['ONLY']);
    expect(envelopeOf('main').data.inventory.map((p: Product) => p.sku)).toEqual(['ONLY']);
  });

  it('the factory chooses the API with a session and the store’s demo products without', () => {
    const session = { tenantId: 'ws', accessToken: null };
    expect(createProductService({ ...MAIN, apiLocationId: 'L1' }, session)).toBeInstanceOf(ProductsApi);
    const local = createProductService(NORTH, null);
    expect(local).toBeInstanceOf(LocalProducts);
    expect((local as LocalProducts).storeId).toBe('north');
  });
});
