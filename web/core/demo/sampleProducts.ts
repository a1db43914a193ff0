/** The stock status texts as the sample rows carry them. */
export type SampleStockStatus = 'In stock' | 'Low stock' | 'Out of stock';

export interface SampleProduct {
  sku: string;
  name: string;
  category: string;
  quantity: number;
  /** Bin, without the store's letter. */
  location: string;
  status: SampleStockStatus;
  /** Bare day. */
  updatedAt: string;
  barcode?: string;
  unitPrice: number;
}

/** The demo business's catalogue; every demo store starts from it, scaled. */
export const SAMPLE_PRODUCTS: readonly SampleProduct[] = [
  { sku: 'QMH-1042', name: 'Cordless Impact Driver', category: 'Power tools', quantity: 18, location: 'A-03-12', status: 'In stock', updatedAt: '2026-09-25', barcode: '012345678905', unitPrice: 189.99 },
  { sku: 'QMH-0884', name: 'All-Terrain Tire 265/70R17', category: 'Automotive', quantity: 4, location: 'B-01-04', status: 'Low stock', updatedAt: '2026-09-24', unitPrice: 245 },
  { sku: 'QMH-2310', name: 'Industrial LED Work Light', category: 'Electrical', quantity: 0, location: 'C-07-02', status: 'Out of stock', updatedAt: '2026-09-22', unitPrice: 79.5 },
  { sku: 'QMH-1907', name: 'Hydraulic Floor Jack 3 Ton', category: 'Automotive', quantity: 11, location: 'B-04-09', status: 'In stock', updatedAt: '2026-09-20', unitPrice: 329 },
  { sku: 'QMH-1541', name: 'Safety Gloves, Large', category: 'Safety', quantity: 7, location: 'D-02-06', status: 'Low stock', updatedAt: '2026-09-18', unitPrice: 18.75 },
  { sku: 'QMH-2754', name: 'Digital Multimeter Pro', category: 'Electrical', quantity: 24, location: 'C-02-11', status: 'In stock', updatedAt: '2026-09-15', unitPrice: 64.99 },
  { sku: 'QMH-3208', name: 'Heavy Duty Tool Cabinet', category: 'Storage', quantity: 6, location: 'A-08-03', status: 'Low stock', updatedAt: '2026-09-12', unitPrice: 549 },
];
