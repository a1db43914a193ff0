// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { Product } from '../model/Product';
import { applyCatalogMatch } from './applyCatalogMatch';
import { chooseImageFiles } from './chooseImageFiles';
import { imagesChanged } from './imagesChanged';
import { marginNote } from './marginNote';
import { moveToFront } from './moveToFront';
import { EMPTY_PRODUCT_FORM, type ProductFormValues } from './ProductFormValues';
import { productImageList } from './productImageList';
import { productInputOf } from './productInputOf';
import { productToForm } from './productToForm';
import { suggestionCandidates } from './suggestionCandidates';
import { validateProductForm } from './validateProductForm';

const valid: ProductFormValues = { ...EMPTY_PRODUCT_FORM, name: 'Trail Lantern', quantity: '4', reorderPoint: '1', unitPrice: '20' };

describe('validateProductForm', () => {
  it.each<{ title: string; change: Partial<ProductFormValues>; errors: Record<string, string> }>([
    { title: 'a complete form', change: {}, errors: {} },
    { title: 'a blank name', change: { name: '   ' }, errors: { name: 'Enter the product name.' } },
    { title: 'a SKU typed in lower case that the page has', change: { sku: ' qmh-1042 ' }, errors: { sku: 'Another product already uses this SKU.' } },
    { title: 'a SKU the page does not have', change: { sku: 'QMH-9999' }, errors: {} },
    { title: 'a blank SKU', change: { sku: '' }, errors: {} },
    { title: 'a blank quantity', change: { quantity: ' ' }, errors: { quantity: 'Enter the quantity on hand.' } },
    { title: 'a fractional quantity', change: { quantity: '2.5' }, errors: { quantity: 'Quantity must be a whole number, 0 or more.' } },
    { title: 'a negative quantity', change: { quantity: '-1' }, errors: { quantity: 'Quantity must be a whole number, 0 or more.' } },
    { title: 'quantity 0', change: { quantity: '0' }, errors: {} },
    { title: 'a blank reorder point', change: { reorderPoint: '' }, errors: { reorderPoint: 'Enter a reorder point.' } },
    { title: 'a fractional reorder point', change: { reorderPoint: '1.5' }, errors: { reorderPoint: 'Reorder point must be a whole number, 0 or more.' } },
    { title: 'a blank price', change: { unitPrice: '' }, errors: { unitPrice: 'Enter the price.' } },
    { title: 'a negative price', change: { unitPrice: '-0.01' }, errors: { unitPrice: 'Price can’t be negative.' } },
    { title: 'a price that is no number', change: { unitPrice: 'abc' }, errors: { unitPrice: 'Price can’t be negative.' } },
    { title: 'price 0', change: { unitPrice: '0' }, errors: {} },
    { title: 'a blank cost', change: { cost: '' }, errors: {} },
    { title: 'a negative cost', change: { cost: '-5' }, errors: { cost: 'Cost can’t be negative.' } },
  ])('$title', ({ change, errors }) => {
    expect(validateProductForm({ ...valid, ...change }, ['QMH-1042', 'QMH-2310'])).toEqual(errors);
  });
});

const driver: Product = {
  id: 'p-1',
  sku: 'QMH-1042',
  name: 'Cordless Impact Driver',
  modelNumber: 'DCF887B',
  serialNumber: 'SN-1',
  brand: 'Brightline',
  description: 'Brushless',
  barcode: '012345678905',
  category: 'Power tools',
  categoryId: 'c-1',
  supplier: 'Harbor Supply',
  color: 'Yellow',
  quantity: 18,
  reorderPoint: 5,
  location: 'A-03-12',
  status: 'In stock',
  updatedAt: '2026-09-25',
  unitPrice: 189.99,
  cost: 120,
  condition: 'OPEN_BOX',
  taxable: false,
  imageUrls: ['https://m.test/1.png', 'https://m.test/2.png'],
  imageUrl: 'https://m.test/1.png',
};

describe('productToForm', () => {
  it.each<{ title: string; product?: Product; form: Partial<ProductFormValues> }>([
    { title: 'no product is a new one', product: undefined, form: EMPTY_PRODUCT_FORM },
    {
      title: 'every field of a product as text',
      product: driver,
      form: {
        modelNumber: 'DCF887B',
        name: 'Cordless Impact Driver',
        sku: 'QMH-1042',
        serialNumber: 'SN-1',
        brand: 'Brightline',
        description: 'Brushless',
        barcode: '012345678905',
        category: 'Power tools',
        supplier: 'Harbor Supply',
        color: 'Yellow',
        quantity: '18',
        reorderPoint: '5',
        location: 'A-03-12',
        unitPrice: '189.99',
        condition: 'OPEN_BOX',
        cost: '120',
        taxable: false,
      },
    },
    {
      title: 'a bare product: no category id, no price, no reorder point',
      product: { sku: 'X-1', name: 'Bare', category: 'Gone', quantity: 0, location: '', status: 'Out of stock', updatedAt: '', taxable: true },
      form: { ...EMPTY_PRODUCT_FORM, sku: 'X-1', name: 'Bare', category: '', quantity: '0', reorderPoint: '0', unitPrice: '', cost: '' },
    },
  ])('$title', ({ product, form }) => {
    expect(productToForm(product)).toEqual(form);
  });

  it('yields, unchanged, the ProductInput of the product it came from', () => {
    const input = productInputOf(productToForm(driver), { adding: false, locationId: 'L-1', images: productImageList(driver), now: new Date('2026-12-16T23:30:00-05:00') });
    expect(input).toEqual({
      modelNumber: 'DCF887B',
      name: 'Cordless Impact Driver',
      sku: 'QMH-1042',
      serialNumber: 'SN-1',
      brand: 'Brightline',
      description: 'Brushless',
      supplier: 'Harbor Supply',
      color: 'Yellow',
      barcode: '012345678905',
      category: 'Power tools',
      quantity: 18,
      reorderPoint: 5,
      location: 'A-03-12',
      unitPrice: 189.99,
      cost: 120,
      condition: 'OPEN_BOX',
      taxable: false,
      imageUrl: 'https://m.test/1.png',
      imageUrls: ['https://m.test/1.png', 'https://m.test/2.png'],
      status: 'In stock',
      // The UTC day, not the local one.
      updatedAt: '2026-12-17',
    });
  });

  it.each<{ title: string; form: Partial<ProductFormValues>; adding: boolean; locationId: string; expected: Record<string, unknown>; absent: string[] }>([
    {
      title: 'a new product with blanks, trimmed, at a chosen location',
      form: { name: '  Lantern ', sku: ' qmh-7 ', barcode: ' ', modelNumber: '', cost: ' ', quantity: '3', reorderPoint: '3' },
      adding: true,
      locationId: 'L-2',
      expected: { name: 'Lantern', sku: 'QMH-7', locationId: 'L-2', status: 'Low stock', quantity: 3 },
      absent: ['barcode', 'modelNumber', 'serialNumber', 'cost', 'imageUrl', 'imageUrls'],
    },
    { title: 'an edit never names a location', form: { name: 'Lantern' }, adding: false, locationId: 'L-2', expected: { sku: '' }, absent: ['locationId'] },
    { title: 'a new product without a location', form: { name: 'Lantern', quantity: '0' }, adding: true, locationId: '', expected: { status: 'Out of stock' }, absent: ['locationId'] },
  ])('ProductInput: $title', ({ form, adding, locationId, expected, absent }) => {
    const input = productInputOf({ ...valid, ...form }, { adding, locationId, images: [], now: new Date('2026-12-01T12:00:00Z') });
    expect(input).toMatchObject(expected);
    for (const key of absent) expect(input).not.toHaveProperty(key);
  });
});

describe('suggestionCandidates', () => {
  const names = ['Drill', 'Drill Bits', 'Hammer Drill', 'Impact Driver', 'Saw', 'drill press', 'Dril', 'Drill Case', 'Drill Stand', 'Drill Guide'];
  it.each<{ text: string; expected: string[] }>([
    { text: '', expected: names.slice(0, 6) },
    { text: 'saw', expected: [] },
    { text: ' DRILL ', expected: ['Drill Bits', 'Hammer Drill', 'drill press', 'Drill Case', 'Drill Stand', 'Drill Guide'] },
    { text: 'driv', expected: ['Impact Driver'] },
    { text: 'nothing', expected: [] },
  ])('"$text"', ({ text, expected }) => {
    expect(suggestionCandidates(text, names)).toEqual(expected);
  });
});

const file = (type: string, name = 'a') => new File(['x'], name, { type });

describe('chooseImageFiles', () => {
  it.each<{ title: string; files: File[]; taken: number; kept: number; error: string }>([
    { title: '7 files with no image yet', files: Array.from({ length: 7 }, () => file('image/png')), taken: 0, kept: 5, error: 'You can add up to 5 images.' },
    { title: 'a GIF and a PNG', files: [file('image/gif'), file('image/png')], taken: 0, kept: 1, error: 'Images must be JPEG, PNG or WebP.' },
    { title: 'JPEG, PNG and WebP', files: [file('image/jpeg'), file('image/png'), file('image/webp')], taken: 2, kept: 3, error: '' },
    { title: 'no room left', files: [file('image/png')], taken: 5, kept: 0, error: 'You can add up to 5 images.' },
    { title: 'only wrong types', files: [file('text/plain')], taken: 0, kept: 0, error: 'Images must be JPEG, PNG or WebP.' },
    { title: 'a wrong type and more than the room', files: [file('image/gif'), file('image/png'), file('image/png')], taken: 4, kept: 1, error: 'You can add up to 5 images.' },
  ])('$title', ({ files, taken, kept, error }) => {
    const choice = chooseImageFiles(files, taken);
    expect(choice.kept).toHaveLength(kept);
    expect(choice.error).toBe(error);
  });
});

describe('applyCatalogMatch', () => {
  const match = { name: 'Impact Driver 20V', brand: 'Brightline', modelNumber: 'DCF887B', category: 'power TOOLS', barcode: '885911425315', suggestedPrice: 149, imageUrl: 'https://m.test/c.png', source: 'Demo' };

  it('fills untouched fields, keeps typed ones, and takes the workspace’s own category name', () => {
    const filled = applyCatalogMatch({ ...EMPTY_PRODUCT_FORM, name: 'My name', barcode: '885-911' }, new Set(['name', 'barcode']), match, ['Power tools'], []);
    expect(filled.values).toMatchObject({ name: 'My name', barcode: '885-911', brand: 'Brightline', modelNumber: 'DCF887B', category: 'Power tools', unitPrice: '149' });
    expect(filled.images).toEqual([{ url: 'https://m.test/c.png' }]);
  });

  it('drops a category the workspace lacks and keeps the images there are', () => {
    const images = [{ url: 'https://m.test/own.png' }];
    const filled = applyCatalogMatch({ ...EMPTY_PRODUCT_FORM, category: 'Safety' }, new Set(), match, ['Safety'], images);
    expect(filled.values.category).toBe('Safety');
    expect(filled.images).toBe(images);
  });
});

describe('image list helpers', () => {
  it.each([
    { index: 2, expected: ['c', 'a', 'b', 'd'] },
    { index: 0, expected: ['a', 'b', 'c', 'd'] },
    { index: 4, expected: ['a', 'b', 'c', 'd'] },
    { index: -1, expected: ['a', 'b', 'c', 'd'] },
  ])('make primary $index', ({ index, expected }) => {
    expect(moveToFront(['a', 'b', 'c', 'd'], index)).toEqual(expected);
  });

  const initial = [{ url: 'a' }, { url: 'b' }];
  it.each<{ title: string; images: Array<{ url: string; file?: Blob }>; pending: number; changed: boolean }>([
    { title: 'the same list', images: [{ url: 'a' }, { url: 'b' }], pending: 0, changed: false },
    { title: 'another order', images: [{ url: 'b' }, { url: 'a' }], pending: 0, changed: true },
    { title: 'one removed', images: [{ url: 'a' }], pending: 0, changed: true },
    { title: 'a photo waiting', images: [{ url: 'a' }, { url: 'b' }], pending: 1, changed: true },
    { title: 'a new file', images: [{ url: 'a' }, { url: 'data:', file: new Blob() }], pending: 0, changed: true },
  ])('images changed: $title', ({ images, pending, changed }) => {
    expect(imagesChanged(images, pending, initial)).toBe(changed);
  });

  it.each<{ product?: Partial<Product>; urls: string[] }>([
    { product: undefined, urls: [] },
    { product: { imageUrls: ['x', 'y'], imageUrl: 'x' }, urls: ['x', 'y'] },
    { product: { imageUrls: [], imageUrl: 'z' }, urls: ['z'] },
    { product: {}, urls: [] },
  ])('productImageList %#', ({ product, urls }) => {
    expect(productImageList(product as Product | undefined).map((image) => image.url)).toEqual(urls);
  });
});

describe('marginNote', () => {
  it.each([
    { price: '80', cost: '100', note: { kind: 'belowCost' } },
    { price: '100', cost: '75', note: { kind: 'margin', margin: 25 } },
    { price: '3', cost: '1', note: { kind: 'margin', margin: 67 } },
    { price: '0', cost: '1', note: null },
    { price: '10', cost: '', note: null },
    { price: 'x', cost: '1', note: null },
  ])('price $price, cost $cost', ({ price, cost, note }) => {
    expect(marginNote(price, cost)).toEqual(note);
  });
});
