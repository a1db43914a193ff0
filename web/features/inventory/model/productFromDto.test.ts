// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { normalizeProduct } from './normalizeProduct';
import type { Product } from './Product';
import type { ProductDto } from './ProductDto';
import { productFromDto } from './productFromDto';

const FULL: ProductDto = {
  id: 'p-1',
  row_version: 7,
  sku: 'QMH-1042',
  vendor_serial_number: 'VS-9',
  model_number: 'DCF887B',
  brand: 'Acme',
  name: 'Drill',
  sales_description: 'Drill\nCordless 18 V',
  category_name: 'Power tools',
  category_id: 'c-1',
  supplier: 'Tools Inc',
  color: 'Yellow',
  quantity: 12,
  reorder_point: 3,
  bin_location: 'A-01',
  stock_status: 'in_stock',
  updated_at: '2026-09-25 14:03:00',
  image_url: 'https://img/a.jpg',
  image_urls: ['https://img/b.jpg'],
  upc: '012345678905',
  price: '189.99',
  cost: 120,
  condition: 'OPEN_BOX',
  taxable: false,
  stock_by_location: [
    { location_id: 'L1', quantity: 5, bin_location: 'L1-BIN' },
    { location_id: 'L2', quantity: 7, bin_location: null },
  ],
};

describe('productFromDto', () => {
  it('reads every field of a full product for the store location', () => {
    expect(productFromDto(FULL, 'L1')).toEqual<Product>({
      id: 'p-1',
      rowVersion: 7,
      sku: 'QMH-1042',
      serialNumber: 'VS-9',
      modelNumber: 'DCF887B',
      brand: 'Acme',
      name: 'Drill',
      description: 'Cordless 18 V',
      category: 'Power tools',
      categoryId: 'c-1',
      supplier: 'Tools Inc',
      color: 'Yellow',
      quantity: 5,
      totalQuantity: 12,
      stockByLocation: { L1: 5, L2: 7 },
      reorderPoint: 3,
      location: 'L1-BIN',
      status: 'In stock',
      updatedAt: '2026-09-25T14:03:00Z',
      imageUrl: 'https://img/a.jpg',
      imageUrls: ['https://img/a.jpg', 'https://img/b.jpg'],
      barcode: '012345678905',
      unitPrice: 189.99,
      cost: 120,
      condition: 'OPEN_BOX',
      taxable: false,
    });
  });

  it('turns every null into an absent field and fills the defaults', () => {
    const nulls = Object.fromEntries(Object.keys(FULL).map((key) => [key, null])) as ProductDto;
    const read = productFromDto(nulls);
    expect(read).toEqual<Product>({
      sku: '',
      name: '',
      category: 'Uncategorized',
      quantity: 0,
      stockByLocation: {},
      location: '',
      status: 'Out of stock',
      updatedAt: '',
      taxable: true,
    } as Product);
    expect(Object.entries(read).filter(([, value]) => value === undefined || value === null).map(([key]) => key).sort()).toEqual(
      [
        'barcode', 'brand', 'categoryId', 'color', 'condition', 'cost', 'description', 'id', 'imageUrl', 'imageUrls', 'modelNumber',
        'reorderPoint', 'rowVersion', 'serialNumber', 'supplier', 'totalQuantity', 'unitPrice',
      ].sort(),
    );
    expect(read.serialNumbers).toBeUndefined();
  });

  it('reads an empty record like one of nulls', () => {
    expect(productFromDto({})).toEqual(productFromDto(Object.fromEntries(Object.keys(FULL).map((key) => [key, null]))));
  });

  it.each<{ title: string; dto: ProductDto; location?: string; quantity: number; bin: string; total?: number }>([
    { title: 'a location without an entry has nothing there', dto: FULL, location: 'L9', quantity: 0, bin: '', total: 12 },
    { title: 'a location entry without a bin', dto: FULL, location: 'L2', quantity: 7, bin: '', total: 12 },
    { title: 'no location: the totals and the top-level bin', dto: FULL, quantity: 12, bin: 'A-01', total: 12 },
    {
      title: 'a location but no per-location list: the total and no bin',
      dto: { ...FULL, stock_by_location: undefined },
      location: 'L1',
      quantity: 12,
      bin: '',
      total: 12,
    },
    { title: 'an entry with a null quantity', dto: { ...FULL, stock_by_location: [{ location_id: 'L1', quantity: null }] }, location: 'L1', quantity: 0, bin: '', total: 12 },
  ])('stock: $title', ({ dto, location, quantity, bin, total }) => {
    const read = productFromDto(dto, location);
    expect({ quantity: read.quantity, bin: read.location, total: read.totalQuantity }).toEqual({ quantity, bin, total });
  });

  it.each<{ price: ProductDto['price']; unitPrice: number | undefined }>([
    { price: 12.5, unitPrice: 12.5 },
    { price: '12.5', unitPrice: 12.5 },
    { price: '0.00', unitPrice: 0 },
    { price: '7.25 USD', unitPrice: 7.25 },
    { price: 'USD 7.25', unitPrice: undefined },
    { price: '', unitPrice: undefined },
    { price: 'Infinity', unitPrice: undefined },
    { price: Number.NaN, unitPrice: undefined },
    { price: '-3.10', unitPrice: -3.1 },
  ])('money: price $price reads as $unitPrice', ({ price, unitPrice }) => {
    expect(productFromDto({ ...FULL, price, cost: price }).unitPrice).toBe(unitPrice);
    expect(productFromDto({ ...FULL, price, cost: price }).cost).toBe(unitPrice);
  });

  it.each<{ sales: string | null; name: string; description: string | undefined }>([
    { sales: 'Drill\nCordless 18 V', name: 'Drill', description: 'Cordless 18 V' },
    { sales: 'Drill\nCordless 18 V', name: 'Driver', description: 'Drill\nCordless 18 V' },
    { sales: 'Drill', name: 'Drill', description: undefined },
    { sales: '  Drill \n\n  two\nlines  ', name: ' Drill', description: 'two\nlines' },
    { sales: '', name: 'Drill', description: undefined },
    { sales: null, name: 'Drill', description: undefined },
  ])('description of $sales read with name $name', ({ sales, name, description }) => {
    expect(productFromDto({ ...FULL, sales_description: sales, name }).description).toBe(description);
  });

  it.each<{ imageUrl: string | null; imageUrls: Array<string | null> | null; urls: string[] | undefined }>([
    { imageUrl: 'A', imageUrls: ['A', '', 'B'], urls: ['A', 'B'] },
    { imageUrl: null, imageUrls: ['B', 'B', null], urls: ['B'] },
    { imageUrl: '', imageUrls: [], urls: undefined },
    { imageUrl: null, imageUrls: null, urls: undefined },
  ])('images $imageUrl + $imageUrls', ({ imageUrl, imageUrls, urls }) => {
    expect(productFromDto({ ...FULL, image_url: imageUrl, image_urls: imageUrls }).imageUrls).toEqual(urls);
  });

  it.each<{ updated: string | null; updatedAt: string }>([
    { updated: '2026-09-25T14:03:00', updatedAt: '2026-09-25T14:03:00Z' },
    { updated: '2026-09-25T14:03:00Z', updatedAt: '2026-09-25T14:03:00Z' },
    { updated: '2026-09-25T14:03:00-04:00', updatedAt: '2026-09-25T14:03:00-04:00' },
    { updated: '2026-09-25', updatedAt: '2026-09-25' },
    { updated: null, updatedAt: '' },
  ])('timestamp $updated', ({ updated, updatedAt }) => {
    expect(productFromDto({ ...FULL, updated_at: updated }).updatedAt).toBe(updatedAt);
  });

  it('works the status out from the quantity at the store, not from the server', () => {
    const dto: ProductDto = { ...FULL, stock_status: 'in_stock' };
    expect(normalizeProduct(productFromDto(dto, 'L9')).status).toBe('Out of stock');
    expect(normalizeProduct(productFromDto(dto, 'L1')).status).toBe('In stock');
    expect(normalizeProduct(productFromDto({ ...dto, reorder_point: 5 }, 'L1')).status).toBe('Low stock');
  });
});
