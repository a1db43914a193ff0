/** A product as the older screens read and write it; distinct from the suite's `Product`. */
export interface ClassicProduct {
  product_id: string;
  name: string;
  sku?: string;
  description?: string | null;
  price: number;
  quantity: number;
  reorder_point?: number | null;
  category?: string | null;
  serial_number?: string | null;
  store_serial_numbers: string[];
  supplier?: string | null;
  taxable?: boolean;
  sales_description?: string | null;
  purchase_description?: string | null;
  color?: string | null;
  image_urls?: string[];
  /** Only in the suite's shape of a signed-in read: the main picture, which `image_urls` then leaves out. */
  image_url?: string | null;
  image_keys?: string[];
  in_transit_quantity?: number;
  created_at?: string;
  customer_attributes?: Record<string, string>;
  /** The version read; an update that sends it back is refused once the product has changed. */
  row_version?: number;
}

/** What a create sends: the service assigns the id, the SKU and the store serials. */
export type NewClassicProduct = Omit<ClassicProduct, 'product_id' | 'sku' | 'store_serial_numbers'>;
