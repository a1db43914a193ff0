/** A product as the editor's lookups read it. */
export interface ProductSuggestion {
  product_id: string;
  name: string;
  sku?: string;
  price?: number;
  quantity?: number;
  serial_number?: string;
  store_serial_numbers?: string[];
}
