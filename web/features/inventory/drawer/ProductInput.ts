import type { RowVersion } from '../model/Product';
import type { ProductCondition } from '../model/productConditions';
import type { StockStatus } from '../model/StockStatus';

/** What the drawer hands to its save: no id, the section updates by SKU; an edit names the version it started from. */
export interface ProductInput {
  modelNumber?: string;
  name: string;
  /** Upper case; empty lets the service make one. */
  sku: string;
  serialNumber?: string;
  brand: string;
  description: string;
  supplier: string;
  color: string;
  barcode?: string;
  category: string;
  quantity: number;
  reorderPoint: number;
  location: string;
  /** Only on a new product placed at a chosen location. */
  locationId?: string;
  unitPrice: number;
  cost?: number;
  condition: ProductCondition;
  taxable: boolean;
  imageUrl?: string;
  imageUrls?: string[];
  status: StockStatus;
  /** YYYY-MM-DD by the UTC clock. */
  updatedAt: string;
  /** The edited product's version when the edit began, so a change made meanwhile is refused, not overwritten. */
  rowVersion?: RowVersion;
}
