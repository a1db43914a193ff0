import type { RowVersion } from './Product';

/** The product body of POST and PUT, fields in wire order; the name travels as the first line of `sales_description`. */
export interface ProductWriteBody {
  sku?: string;
  condition: string;
  price: string;
  cost: string | null;
  taxable: boolean;
  quantity: number;
  reorder_point: number;
  category_id: string | null;
  brand: string | null;
  supplier: string | null;
  color: string | null;
  sales_description: string | null;
  vendor_serial_number: string | null;
  model_number: string | null;
  upc: string | null;
  bin_location: string | null;
  location_id?: string;
  row_version?: RowVersion;
}
