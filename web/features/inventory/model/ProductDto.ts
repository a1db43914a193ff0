import type { RowVersion } from './Product';

export interface StockByLocationDto {
  location_id?: string | null;
  quantity?: number | null;
  bin_location?: string | null;
}

/** A product of /api/v1/products as the suite reads it; any field may be absent or null. */
export interface ProductDto {
  id?: string | null;
  row_version?: RowVersion | null;
  sku?: string | null;
  vendor_serial_number?: string | null;
  model_number?: string | null;
  brand?: string | null;
  name?: string | null;
  sales_description?: string | null;
  category_name?: string | null;
  category_id?: string | null;
  supplier?: string | null;
  color?: string | null;
  /** Units over all locations. */
  quantity?: number | null;
  reorder_point?: number | null;
  bin_location?: string | null;
  stock_status?: string | null;
  updated_at?: string | null;
  image_url?: string | null;
  image_urls?: Array<string | null> | null;
  upc?: string | null;
  price?: number | string | null;
  cost?: number | string | null;
  condition?: string | null;
  taxable?: boolean | null;
  stock_by_location?: StockByLocationDto[] | null;
}
