// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { Product } from './Product';
import { productFromDto } from './productFromDto';
import { productToDto } from './productToDto';

const PRODUCT: Product = {
  sku: '  qmh-1042 ',
  name: ' Drill ',
  description: ' Cordless 18 V ',
  category: 'Power tools',
  quantity: 5.9,
  reorderPoint: 2.2,
  location: ' A-01 ',
  status: 'In stock',
  updatedAt: '2026-09-25',
  brand: ' Acme ',
  supplier: ' Tools Inc ',
  color: ' Yellow ',
  serialNumber: ' VS-9 ',
  modelNumber: ' DCF887B ',
  barcode: ' 012345678905 ',
  unitPrice: 189.99,
  cost: 120,
  condition: 'USED',
  taxable: false,
};

describe('productToDto', () => {
  it('writes every field in wire order', () => {
    const body = productToDto(PRODUCT, 'c-1');
    expect(Object.keys(body)).toEqual([
      'sku', 'condition', 'price', 'cost', 'taxable', 'quantity', 'reorder_point', 'category_id', 'brand', 'supplier', 'color',
      'sales_description', 'vendor_serial_number', 'model_number', 'upc', 'bin_location',
    ]);
    expect(body).toEqual({
      sku: 'qmh-1042',
      condition: 'USED',
      price: '189.99',
      cost: '120.00',
      taxable: false,
      quantity: 5,
      reorder_point: 2,
      category_id: 'c-1',
      brand: 'Acme',
      supplier: ' Tools Inc ',
      color: ' Yellow ',
      sales_description: 'Drill\nCordless 18 V',
      vendor_serial_number: 'VS-9',
      model_number: 'DCF887B',
      upc: '012345678905',
      bin_location: 'A-01',
    });
  });

  it('sends nulls and defaults for an empty record, and no SKU field at all', () => {
    const bare: Product = { sku: '   ', name: ' ', description: '', category: '', quantity: -3, location: '', status: 'Out of stock', updatedAt: '', taxable: true };
    expect(productToDto(bare, null)).toEqual({
      condition: 'NEW',
      price: '0.00',
      cost: null,
      taxable: true,
      quantity: 0,
      reorder_point: 0,
      category_id: null,
      brand: null,
      supplier: null,
      color: null,
      sales_description: null,
      vendor_serial_number: null,
      model_number: null,
      upc: null,
      bin_location: null,
    });
  });

  it.each<{ amount: number | undefined; text: string | null }>([
    { amount: 12.5, text: '12.50' },
    { amount: 0, text: '0.00' },
    { amount: 189.99, text: '189.99' },
    { amount: 1.005, text: '1.01' },
    { amount: 0.1 + 0.2, text: '0.30' },
    { amount: 1234567.891, text: '1234567.89' },
    { amount: -2.5, text: '-2.50' },
    { amount: -0.001, text: '0.00' },
    { amount: Number.NaN, text: null },
    { amount: undefined, text: null },
  ])('money: $amount as $text', ({ amount, text }) => {
    const body = productToDto({ ...PRODUCT, unitPrice: amount, cost: amount }, null);
    expect(body.cost).toBe(text);
    expect(body.price).toBe(text ?? '0.00');
  });

  it.each<{ quantity: number; sent: number }>([
    { quantity: 8, sent: 8 },
    { quantity: 8.99, sent: 8 },
    { quantity: -0.5, sent: 0 },
    { quantity: -4, sent: 0 },
    { quantity: Number.NaN, sent: 0 },
    { quantity: Number.POSITIVE_INFINITY, sent: 0 },
  ])('quantity $quantity is sent as $sent', ({ quantity, sent }) => {
    expect(productToDto({ ...PRODUCT, quantity, reorderPoint: quantity }, null)).toMatchObject({ quantity: sent, reorder_point: sent });
  });

  it.each<{ name: string; description?: string; sales: string | null }>([
    { name: 'Drill', description: '', sales: 'Drill' },
    { name: ' ', description: ' ', sales: null },
    { name: '', description: 'Only text', sales: 'Only text' },
    { name: 'Drill', description: undefined, sales: 'Drill' },
  ])('name $name and description $description', ({ name, description, sales }) => {
    expect(productToDto({ ...PRODUCT, name, description }, null).sales_description).toBe(sales);
  });

  it('reads back what it writes: name, description, money and the text fields', () => {
    const body = productToDto(PRODUCT, 'c-1');
    const read = productFromDto({ ...body, name: 'Drill', quantity: 5, price: body.price, cost: body.cost });
    expect(read).toMatchObject({
      sku: 'qmh-1042',
      name: 'Drill',
      description: 'Cordless 18 V',
      unitPrice: 189.99,
      cost: 120,
      brand: 'Acme',
      modelNumber: 'DCF887B',
      serialNumber: 'VS-9',
      barcode: '012345678905',
      location: 'A-01',
      condition: 'USED',
      taxable: false,
      categoryId: 'c-1',
    });
  });
});
