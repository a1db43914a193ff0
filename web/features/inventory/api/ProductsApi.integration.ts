// The REST products service against the running stand-in, signed in through the real sign-in library.
import { beforeEach, describe, expect, it } from 'vitest';
import { createInventoryHostApi } from '../../../core/session/createInventoryHostApi';
import type { Store } from '../../../core/session/Store';
import { HARBOR, MAIN, MAIN_ID, NORTH, NORTH_ID, NORTHWIND, NORTHWIND_SHOP, OUTLET_ID } from '../../../core/session/testing/standInStores';
import { resetStandIn } from '../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../core/session/testing/signInToStandIn';
import type { Product } from '../model/Product';
import { createProductService } from './createProductService';
import { ProductError } from './ProductError';
import type { ProductsApi } from './ProductsApi';
import { refusalOf } from '../../../core/testing/refusalOf';

const service = (at: Store, workspace = HARBOR) => createProductService(at, createInventoryHostApi(workspace)) as ProductsApi;

const png = (fill: number) => new Blob([new Uint8Array([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, ...Array<number>(600).fill(fill)])], { type: 'image/png' });

const failureOf = (work: Promise<unknown>) => refusalOf(work, ProductError);

beforeEach(async () => {
  await resetStandIn();
  await signInToStandIn('olivia.owner', HARBOR);
});

describe('ProductsApi against the stand-in', () => {
  it('lists a store’s products with its own quantities and bins', async () => {
    const main = await service(MAIN).list();
    expect(main).toHaveLength(9);
    const driver = main.find((p) => p.sku === 'QMH-1042')!;
    expect(driver).toMatchObject({
      name: 'Cordless Impact Driver',
      description: 'Brushless, 1/4-inch hex, two speeds.',
      category: 'Power tools',
      quantity: 18,
      totalQuantity: 36,
      stockByLocation: { [MAIN_ID]: 18, [NORTH_ID]: 12, [OUTLET_ID]: 6 },
      location: 'M-A-03-12',
      unitPrice: 189.99,
      cost: 120,
      barcode: '012345678905',
      status: 'In stock',
      rowVersion: 1,
    });
    expect((await service(NORTH).list()).find((p) => p.sku === 'QMH-1042')).toMatchObject({ quantity: 12, location: 'N-A-03-12' });
  });

  it.each<{ title: string; query: Parameters<ProductsApi['search']>[0]; skus: string[]; total: number }>([
    { title: 'first page by name', query: { page: 1, pageSize: 4 }, skus: ['QMH-0884', 'QMH-0417', 'QMH-1042', 'QMH-2754'], total: 9 },
    { title: 'third page', query: { page: 3, pageSize: 4 }, skus: ['QMH-5020'], total: 9 },
    { title: 'text', query: { query: ' multimeter ', page: 1, pageSize: 10 }, skus: ['QMH-2754'], total: 1 },
    { title: 'low stock here', query: { status: 'Low stock', sort: 'sku', page: 1, pageSize: 10 }, skus: ['QMH-0884', 'QMH-1541'], total: 2 },
    { title: 'out of stock here', query: { status: 'Out of stock', page: 1, pageSize: 10 }, skus: ['QMH-2310'], total: 1 },
    {
      title: 'category',
      query: { categoryId: '5eed0000-0000-4000-8000-00000000e002', sort: 'quantity_desc', page: 1, pageSize: 10 },
      skus: ['QMH-1907', 'QMH-0884'],
      total: 2,
    },
    { title: 'listed SKUs', query: { skus: ['QMH-3208', 'QMH-0417', 'NOPE'], sort: 'price_desc', page: 1, pageSize: 10 }, skus: ['QMH-3208', 'QMH-0417'], total: 2 },
    { title: 'text that looks like SQL', query: { query: "' OR '1'='1", page: 1, pageSize: 10 }, skus: [], total: 0 },
  ])('search: $title', async ({ query, skus, total }) => {
    const page = await service(MAIN).search(query);
    expect(page.items.map((p) => p.sku)).toEqual(skus);
    expect(page.total).toBe(total);
  });

  it('search by the last updated days', async () => {
    const today = new Date().toISOString().slice(0, 10);
    const fiveDaysAgo = new Date(Date.now() - 5 * 86_400_000).toISOString().slice(0, 10);
    const page = await service(MAIN).search({ updatedFrom: fiveDaysAgo, updatedTo: today, sort: 'updated', page: 1, pageSize: 10 });
    expect(page.items.map((p) => p.sku)).toEqual(['QMH-1042', 'QMH-0884', 'QMH-2310']);
  });

  it('summary of a store', async () => {
    expect(await service(MAIN).summary()).toEqual({ total: 9, inStock: 6, lowStock: 2, outOfStock: 1, totalUnits: 113, totalValue: 14022.8 });
  });

  it('creates at the chosen store, with its category found by name', async () => {
    const created = await service(MAIN).create({
      sku: 'QMH-7001',
      name: 'Torque Wrench',
      description: 'Half-inch drive',
      category: ' power TOOLS ',
      quantity: 5,
      reorderPoint: 2,
      location: 'N-Z-09',
      status: 'In stock',
      updatedAt: '2026-09-30',
      unitPrice: 89.5,
      locationId: NORTH_ID,
      taxable: true,
    });
    expect(created).toMatchObject({ sku: 'QMH-7001', name: 'Torque Wrench', description: 'Half-inch drive', category: 'Power tools', quantity: 5, locationId: NORTH_ID, location: 'N-Z-09', unitPrice: 89.5 });
    expect(await service(MAIN).getBySku('QMH-7001')).toMatchObject({ quantity: 0, totalQuantity: 5 });
    const again = await failureOf(service(MAIN).create({ ...created, id: undefined }));
    expect(again.code).toBe('CONFLICT');
  });

  it('an edit at one store keeps the stock of the others', async () => {
    const north = service(NORTH);
    const driver = (await north.getBySku('QMH-1042'))!;
    const saved = await north.update(driver.sku, { ...driver, quantity: 20, name: 'Impact Driver 20 V' });
    expect(saved).toMatchObject({ quantity: 20, totalQuantity: 44, name: 'Impact Driver 20 V', rowVersion: 2 });
    expect((await service(MAIN).getBySku('QMH-1042'))!.quantity).toBe(18);

    // As the add/edit drawer hands it over: no id, no total, no version.
    const fromDrawer: Product = { sku: 'QMH-1042', name: 'Impact Driver 20 V', category: 'Power tools', quantity: 3, location: 'M-A-03-12', status: 'Low stock', updatedAt: '2026-10-01', taxable: true };
    const edited = await service(MAIN).update('QMH-1042', fromDrawer);
    expect(edited.stockByLocation).toEqual({ [MAIN_ID]: 3, [NORTH_ID]: 20, [OUTLET_ID]: 6 });
  });

  it('a concurrent edit made from an older reading is refused with the conflict message', async () => {
    const first = (await service(MAIN).getBySku('QMH-0884'))!;
    const second = (await service(NORTH).getBySku('QMH-0884'))!;
    await service(MAIN).update(first.sku, { ...first, quantity: 9 });
    const refused = await failureOf(service(NORTH).update(second.sku, { ...second, quantity: 0, name: 'Lost edit' }));
    expect(refused.code).toBe('CONFLICT');
    expect(refused.message).toBe('This record changed since you opened it. Reload it and try again.');
    expect(await service(NORTH).getBySku('QMH-0884')).toMatchObject({ name: 'All-Terrain Tire 265/70R17', quantity: 8, totalQuantity: 17 });
  });

  it('serials are generated without reuse and retired', async () => {
    const main = service(MAIN);
    const driver = (await main.getBySku('QMH-1042'))!;
    const made = await main.generateSerials(driver, 2);
    expect(made.map((s) => s.storeSerial)).toEqual(['SN-QMH1042-0004', 'SN-QMH1042-0005']);
    await main.retireSerial(driver, made[0].id);
    await main.retireSerial(driver, made[1].id);
    const current = await main.listSerials(driver);
    expect(current.map((s) => s.storeSerial)).toEqual(['SN-QMH1042-0001', 'SN-QMH1042-0002', 'SN-QMH1042-0003']);
    expect((await main.generateSerials(driver, 1)).map((s) => s.storeSerial)).toEqual(['SN-QMH1042-0006']);
  });

  it('an image is uploaded, registered and then served from its public address', async () => {
    const main = service(MAIN);
    const driver = (await main.getBySku('QMH-1042'))!;
    const image = png(7);
    const withImage = await main.uploadImage(driver, image);
    expect(withImage.imageUrls).toHaveLength(1);
    const served = await fetch(withImage.imageUrl!);
    expect(served.status).toBe(200);
    expect(served.headers.get('content-type')).toBe('image/png');
    expect(new Uint8Array(await served.arrayBuffer())).toEqual(new Uint8Array(await image.arrayBuffer()));

    const two = await main.saveImages(withImage, [{ url: 'new', file: png(9) }, { url: withImage.imageUrl! }]);
    expect(two.imageUrls).toHaveLength(2);
    expect(two.imageUrls![1]).toBe(withImage.imageUrl);
    const refused = await failureOf(main.uploadImage(two, new Blob(['GIF89a'], { type: 'image/gif' })));
    expect(refused).toMatchObject({ code: 'VALIDATION', message: 'Images must be JPEG, PNG or WebP.' });
  });

  it('intake raises the quantity at one store only, and a new SKU takes the catalogue record', async () => {
    const received = await service(NORTH).receive({ upc: '111122223333', sku: 'QMH-1042', condition: 'NEW', price: 189.99, quantity: 4 });
    expect(received).toMatchObject({ quantity: 16, stockByLocation: { [MAIN_ID]: 18, [NORTH_ID]: 16, [OUTLET_ID]: 6 } });
    const fresh = await service(MAIN).receive({ upc: '098765432105', sku: 'QMH-2000', condition: 'OPEN_BOX', price: 99.5, quantity: 2, conditionNotes: 'Box opened' });
    expect(fresh).toMatchObject({ name: 'Harborline Cordless Drill 12 V', brand: 'Harborline', description: 'Box opened', quantity: 2, condition: 'OPEN_BOX' });
    const units = await service(MAIN).receiveUnits(fresh, 3, 'second delivery');
    expect(units.quantity).toBe(5);
  });

  it('categories are created, renamed and deleted; one in use stays', async () => {
    const main = service(MAIN);
    const garden = await main.createCategory('  Garden ');
    expect(garden.name).toBe('Garden');
    await main.renameCategory(garden.id, 'Yard');
    expect((await main.listCategories()).map((c) => c.name)).toContain('Yard');
    await main.deleteCategory(garden.id);
    const inUse = await failureOf(main.deleteCategory('5eed0000-0000-4000-8000-00000000e001'));
    expect(inUse.code).toBe('CONFLICT');
  });

  it('a product of another workspace is not found', async () => {
    await signInToStandIn('max.multi', NORTHWIND);
    const frame = (await service(NORTHWIND_SHOP, NORTHWIND).getBySku('NWS-0001'))!;
    expect(frame.name).toBe('Oak Frame 8x10');

    await signInToStandIn('max.multi', HARBOR);
    const harbor = service(MAIN);
    expect(await harbor.getBySku('NWS-0001')).toBeNull();
    const update = await failureOf(harbor.update(frame.sku, { ...frame, name: 'Taken over' }));
    expect(update.code).toBe('NOT_FOUND');
    expect((await failureOf(harbor.listSerials(frame))).code).toBe('NOT_FOUND');
    expect((await failureOf(harbor.delete('NWS-0001'))).message).toBe('No product with SKU NWS-0001');
  });
});
