import type { Product } from '../../model/Product';

/** A product as the serial screens read it; `extra` sets what a case is about. */
export const aProduct = (extra: Partial<Product> = {}): Product => ({
  sku: 'QMH-1042',
  name: 'Cordless Impact Driver',
  category: 'Tools',
  quantity: 3,
  location: 'A-1',
  status: 'In stock',
  updatedAt: '2026-03-01',
  taxable: true,
  ...extra,
});
