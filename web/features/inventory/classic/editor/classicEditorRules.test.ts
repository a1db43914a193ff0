// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import type { ClassicCategory } from '../api/ClassicCategory';
import type { ClassicProduct } from '../api/ClassicProduct';
import { CatalogAuthError, CatalogConfigError, CatalogHttpError, CatalogInputError, CatalogNotFoundError, CatalogTransportError } from '../catalog/catalogErrors';
import type { CatalogRecord } from '../catalog/CatalogRecord';
import { getCatalogProvider } from '../catalog/getCatalogProvider';
import { fillFromCatalog, fillFromExistingProduct, pageProductWithModelSerial } from './autofillFills';
import { categoryOptions, shownCategory } from './categoryChoice';
import { colorValueOf, EMPTY_EDITOR_FORM, formFromProduct, type ClassicEditorForm } from './classicEditorForm';
import { generateModelSerial, MODEL_SERIAL_ALPHABET } from './generateModelSerial';
import { lookupFailureMessage } from './lookupFailureMessage';
import { productBody } from './productBody';
import { validateProductForm } from './validateProductForm';

const VALID: ClassicEditorForm = { ...EMPTY_EDITOR_FORM, name: 'Drill', price: 10, quantity: 2, category: 'Tools' };
const product = (fields: Partial<ClassicProduct>): ClassicProduct => ({
  product_id: 'p1',
  name: 'Washer',
  price: 499,
  quantity: 3,
  store_serial_numbers: [],
  ...fields,
});
const category = (name: string): ClassicCategory => ({ category_id: name, name });

describe('validateProductForm', () => {
  it.each<[string, Partial<ClassicEditorForm>, Record<string, string>]>([
    ['a complete form', {}, {}],
    ['a blank name', { name: '  ' }, { name: 'Name is required' }],
    ['a price of 0', { price: 0 }, { price: 'Price must be positive' }],
    ['no price', { price: null }, { price: 'Price must be positive' }],
    ['an empty quantity', { quantity: null }, { quantity: 'Quantity cannot be negative' }],
    ['a negative quantity', { quantity: -1 }, { quantity: 'Quantity cannot be negative' }],
    ['a blank category', { category: ' ' }, { category: 'Category is required' }],
    ['a colour of 51 characters', { colorValue: 'x'.repeat(51) }, { color: 'too long' }],
    ['an empty reorder point', { reorderPoint: null }, {}],
  ])('%s', (_name, changes, errors) => {
    expect(validateProductForm({ ...VALID, ...changes }, 'too long')).toEqual(errors);
  });
});

describe('the category choice', () => {
  const listed = [category('Tools'), category('Appliances')];
  it.each([
    ['', '', ['Tools', 'Appliances']],
    [' tools ', 'Tools', ['Tools', 'Appliances']],
    ['Retired', 'Retired', ['Retired', 'Tools', 'Appliances']],
  ])('category text %j shows %j with options %j', (text, shown, options) => {
    expect(shownCategory(text, listed)).toBe(shown);
    expect(categoryOptions(shownCategory(text, listed), listed)).toEqual(options);
  });
});

describe('the colour value', () => {
  it.each([
    ['black', 'black'],
    [' Negro ', 'black'],
    ['STAINLESS STEEL', 'stainless_steel'],
    ['Sunset Orange', 'Sunset Orange'],
    ['', ''],
  ])('typed %j is held as %j', (text, value) => {
    expect(colorValueOf(text)).toBe(value);
  });

  it('a stored key reads in the interface language', () => {
    expect(formFromProduct(product({ color: 'black' }), 'es')).toMatchObject({ colorValue: 'black', colorText: 'Negro' });
    expect(formFromProduct(product({ color: 'x'.repeat(51) }), 'en')).toMatchObject({ colorValue: '', colorText: '' });
  });
});

describe('productBody', () => {
  it.each([
    ['edit', '', { color: '' }],
    ['create', '', {}],
    ['create', ' red ', { color: 'red' }],
  ] as const)('a %s with colour %j sends %j', (mode, colorValue, color) => {
    const body = productBody({ ...VALID, colorValue }, mode);
    expect('color' in body ? { color: body.color } : {}).toEqual(color);
  });

  it('leaves empty optional texts out and sends empty numbers as 0', () => {
    expect(productBody({ ...VALID, supplier: '', modelSerial: 'M-1', price: null, reorderPoint: null }, 'edit')).toEqual({
      name: 'Drill',
      description: '',
      price: 0,
      quantity: 2,
      reorder_point: 0,
      category: 'Tools',
      taxable: true,
      serial_number: 'M-1',
      color: '',
    });
  });
});

describe('generateModelSerial', () => {
  it('draws eight characters from the alphabet without I, O, 0 or 1', () => {
    const serial = generateModelSerial((bytes) => bytes.map((_, i) => [0, 31, 32, 255, 8, 13, 24, 63][i]));
    expect(serial).toBe('QMH-A9A9-JP29');
    expect(generateModelSerial()).toMatch(/^QMH-[A-HJ-NP-Z2-9]{4}-[A-HJ-NP-Z2-9]{4}$/);
    expect(MODEL_SERIAL_ALPHABET).toHaveLength(32);
  });
});

describe('autofill from a product of the shown page', () => {
  const page = [product({ product_id: 'a', serial_number: 'WM-100 ' }), product({ product_id: 'b', serial_number: 'wm-200' })];

  it.each([
    ['  wm-100', 'a'],
    ['WM-200', 'b'],
    ['WM-300', undefined],
  ])('%j finds %s', (text, id) => {
    expect(pageProductWithModelSerial(page, text)?.product_id).toBe(id);
  });

  it('takes the details over and keeps quantity, colour and model serial; the reorder point only over 0', () => {
    const form = { ...VALID, quantity: 7, colorValue: 'red', colorText: 'Red', modelSerial: 'wm-100', reorderPoint: 0 };
    const source = product({ name: 'Washer', description: 'Front load', price: 499, category: 'Laundry', reorder_point: 4, taxable: undefined });
    const filled = fillFromExistingProduct(form, source, 'wm-100');
    expect(filled.form).toMatchObject({ name: 'Washer', description: 'Front load', price: 499, category: 'Laundry', quantity: 7 });
    expect(filled.form).toMatchObject({ colorValue: 'red', modelSerial: 'wm-100', reorderPoint: 4, taxable: true, supplier: '' });
    expect(fillFromExistingProduct({ ...form, reorderPoint: 9 }, source, 'wm-100').form.reorderPoint).toBe(9);
    expect(filled.message).toBe('Details filled from Washer using model serial wm-100. You can edit anything before saving.');
  });
});

describe('autofill from the catalogue', () => {
  const record: CatalogRecord = {
    source: 'serpapi-homedepot',
    brand: 'Acme',
    title: '',
    productName: 'Drill X',
    longDescription: 'Long text',
    category: 'Drills',
    shortDescription: 'Short',
    primaryImage: { full: 'https://i/1.jpg' },
    gallery: [{ full: 'https://i/1.jpg' }, { full: 'https://i/2.jpg' }],
    specs: [],
    multimedia: [],
    fetchedAt: '2026-01-01T00:00:00.000Z',
  };

  it.each([
    [EMPTY_EDITOR_FORM, { name: 'Drill X', description: 'Long text', category: 'Drills', salesDescription: 'Short' }, ''],
    [{ ...EMPTY_EDITOR_FORM, name: 'Mine', category: ' ' }, { name: 'Mine', category: 'Drills' }, ' Kept your existing entries.'],
  ])('fills the blank fields of %#', (form, expected, kept) => {
    const filled = fillFromCatalog(form, record, 'Home Depot (SerpAPI)');
    expect(filled.form).toMatchObject(expected);
    expect(filled.catalogImages).toEqual(['https://i/1.jpg', 'https://i/2.jpg']);
    expect(filled.message).toBe(`Details filled from Home Depot (SerpAPI). You can edit anything before saving.${kept}`);
  });
});

describe('lookupFailureMessage', () => {
  it.each([
    [new CatalogNotFoundError('x'), 'Icecat has no data for that brand and model. Continue entering details manually.'],
    [new CatalogAuthError(''), 'Icecat rejected the request (credentials or quota). Continue entering details manually.'],
    [new CatalogConfigError(['A', 'B']), 'Icecat is not configured (A, B). Continue entering details manually.'],
    [new CatalogHttpError(502), 'Icecat request failed (HTTP 502). Continue entering details manually.'],
    [new CatalogTransportError('x'), 'Could not reach Icecat. Check your connection and try again, or continue entering details manually.'],
    [new CatalogInputError('x'), 'Icecat lookup failed. Continue entering details manually.'],
    [new Error('x'), 'Icecat lookup failed. Continue entering details manually.'],
  ])('%o', (failure, message) => {
    expect(lookupFailureMessage(failure, 'Icecat')).toBe(message);
  });

  it('with the default empty settings names the missing settings', async () => {
    const fetchSpy = vi.spyOn(globalThis, 'fetch');
    const provider = getCatalogProvider();
    const failure = await provider.lookup({ brand: 'Acme', model: 'X1' }).catch((error) => error);
    expect(lookupFailureMessage(failure, provider.label)).toBe(
      'Home Depot (SerpAPI) is not configured (VITE_SEARCH_API_KEY, VITE_SEARCH_API_HOST). Continue entering details manually.',
    );
    expect(fetchSpy).not.toHaveBeenCalled();
  });
});
