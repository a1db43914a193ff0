// What the product drawer relies on at the stand-in: the catalogue by barcode, the photo enhancement
// in its three steps, and the products service's create with a blank or a taken SKU.
import { beforeEach, describe, expect, it } from 'vitest';
import { createInventoryHostApi } from '../../../core/session/createInventoryHostApi';
import type { Store } from '../../../core/session/Store';
import { resetStandIn } from '../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../core/session/testing/signInToStandIn';
import { solidPng } from '../../../core/testing/solidPng';
import { createProductService } from '../api/createProductService';
import { CatalogLookupApi } from '../catalog/CatalogLookupApi';
import { productInputOf } from './productInputOf';
import { EMPTY_PRODUCT_FORM } from './ProductFormValues';

const HARBOR = '5eed0000-0000-4000-8000-00000000a001';
const MAIN_ID = '5eed0000-0000-4000-8000-00000000c001';
const MAIN: Store = { id: MAIN_ID, name: 'Harbor Main Store', shortName: 'Harbor', location: '', warehouse: 'Central', inventoryFactor: 1, revenueFactor: 1, apiLocationId: MAIN_ID };
const READY = { configured: true, reachable: true, ready: true, needsWorkspace: false };

const session = () => createInventoryHostApi(HARBOR, () => READY);
const input = (sku: string, name: string) =>
  productInputOf({ ...EMPTY_PRODUCT_FORM, sku, name, quantity: '2', unitPrice: '9.5' }, { adding: true, locationId: MAIN_ID, images: [], now: new Date('2026-12-01T12:00:00Z') });

beforeEach(async () => {
  await resetStandIn();
  await signInToStandIn('sam.staff', HARBOR);
});

describe('the catalogue at the stand-in', () => {
  const DRILL = { name: 'Harborline Cordless Drill 12 V', modelNumber: 'HL-D12', barcode: '098765432105', source: 'the shared product catalog' };
  const MONITOR = { name: 'Keystone 24" Office Monitor', brand: 'Keystone', modelNumber: 'KM-24F', barcode: '885911425315', source: 'Icecat' };
  it.each<{ code: string; outcome: object | null | 'INVALID' }>([
    { code: '098765432105', outcome: DRILL },
    { code: ' 098765432105 ', outcome: DRILL },
    { code: '885911425315', outcome: MONITOR },
    { code: '12345678', outcome: null },
    { code: '12AB', outcome: 'INVALID' },
  ])('$code', async ({ code, outcome }) => {
    const lookup = new CatalogLookupApi(session());
    if (outcome === 'INVALID') {
      await expect(lookup.findByCode(code)).rejects.toMatchObject({ name: 'ProductLookupError', code: 'INVALID' });
      return;
    }
    const match = await lookup.findByCode(code);
    if (outcome === null) expect(match).toBeNull();
    else expect(match).toMatchObject(outcome);
  });
});

describe('the photo enhancement at the stand-in', () => {
  it('uploads a photo, enhances it, and serves the lifted picture', async () => {
    const ai = session().ai!;
    const { assetId, uploadUrl } = await ai.presignRawUpload();
    const bytes = solidPng(4, 4, [0, 100, 200]);
    const photo = new Blob([new Uint8Array(bytes)], { type: 'image/png' });
    expect((await fetch(uploadUrl, { method: 'PUT', body: photo })).status).toBe(200);
    const { enhancedUrl } = await ai.enhanceImage({ assetId });
    const picture = await fetch(enhancedUrl);
    expect(picture.status).toBe(200);
    expect(picture.headers.get('content-type')).toBe('image/png');
    const enhanced = Buffer.from(await picture.arrayBuffer());
    // A PNG again, and not the upload itself (its pixels are checked by the stand-in's own tests).
    expect(enhanced.subarray(0, 8).equals(bytes.subarray(0, 8))).toBe(true);
    expect(enhanced.equals(bytes)).toBe(false);
  });

  it('refuses to enhance an asset that was never uploaded', async () => {
    const ai = session().ai!;
    const { assetId } = await ai.presignRawUpload();
    await expect(ai.enhanceImage({ assetId })).rejects.toMatchObject({ statusCode: 403 });
  });
});

describe('creating from the drawer at the stand-in', () => {
  it('keeps the catalogue picture and an uploaded one, in the drawer\'s order', async () => {
    const products = createProductService(MAIN, session());
    const match = await new CatalogLookupApi(session()).findByCode('098765432105');
    const created = await products.create(input('', 'Drill with two pictures'));
    const upload = new Blob([new Uint8Array(solidPng(4, 4, [200, 30, 30]))], { type: 'image/png' });
    const saved = await products.saveImages(created, [{ url: match!.imageUrl! }, { url: 'blob:chosen', file: upload }]);
    expect(saved.imageUrls).toHaveLength(2);
    const first = await fetch(saved.imageUrls![0]);
    const catalogue = await fetch(match!.imageUrl!);
    expect(Buffer.from(await first.arrayBuffer()).equals(Buffer.from(await catalogue.arrayBuffer()))).toBe(true);
  });

  it('gives a blank SKU a fresh one, and refuses a taken one without storing anything', async () => {
    const products = createProductService(MAIN, session());
    const first = await products.create(input('', 'Trail Lantern'));
    const second = await products.create(input('', 'Camp Stove'));
    expect(first.sku).toMatch(/^QMH-\d{4,}$/);
    expect(second.sku).toMatch(/^QMH-\d{4,}$/);
    expect(second.sku).not.toBe(first.sku);

    const before = (await products.search({ page: 1, pageSize: 1 })).total;
    await expect(products.create(input('qmh-1042', 'Copy'))).rejects.toMatchObject({
      code: 'CONFLICT',
      message: 'Another product already uses the SKU QMH-1042.',
    });
    expect((await products.search({ page: 1, pageSize: 1 })).total).toBe(before);
  });
});
