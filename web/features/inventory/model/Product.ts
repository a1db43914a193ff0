import type { ProductCondition } from './productConditions';
import type { StockStatus } from './StockStatus';

/** The service's concurrency version; never inspected, only sent back. */
export type RowVersion = string | number;

/** The suite's product record, whichever service produced it. */
export interface Product {
  /** Absent on demo products. */
  id?: string;
  rowVersion?: RowVersion;
  sku: string;
  /** The manufacturer's serial number of the model. */
  serialNumber?: string;
  /** Unit serials carried on the record; API products keep them as store serials instead. */
  serialNumbers?: string[];
  modelNumber?: string;
  brand?: string;
  name: string;
  description?: string;
  category: string;
  categoryId?: string;
  supplier?: string;
  color?: string;
  /** Units at the store's location. */
  quantity: number;
  /** Units over all locations. */
  totalQuantity?: number;
  /** API location id → units there. */
  stockByLocation?: Record<string, number>;
  /** Where a create puts the product, and where it was created. */
  locationId?: string;
  reorderPoint?: number;
  /** Shelf or bin text; empty when not recorded. */
  location: string;
  status: StockStatus;
  /** An ISO timestamp or a bare day YYYY-MM-DD. */
  updatedAt: string;
  imageUrl?: string;
  /** Primary first. */
  imageUrls?: string[];
  barcode?: string;
  /** US dollars. */
  unitPrice?: number;
  cost?: number;
  condition?: ProductCondition;
  taxable: boolean;
}
