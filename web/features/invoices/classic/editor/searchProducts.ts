import { classicGet } from '../../../../core/classic/classicMethods';
import { API_ENDPOINTS } from '../../../../core/api/endpoints';
import { unwrapList } from '../../../../core/api/unwrapList';
import type { ProductSuggestion } from './ProductSuggestion';

export const SUGGESTION_FIELDS = 'name,sku,serial_number,store_serial_numbers,product_id';
export const SCAN_FIELDS = 'sku,serial_number,store_serial_numbers,product_id,name';

/** The catalogue's global search, read as a bare list or an envelope of items. */
export async function searchProducts(q: string, searchFields: string, limit: number): Promise<ProductSuggestion[]> {
  const answer = await classicGet(API_ENDPOINTS.products.list, { q, search_fields: searchFields, search_mode: 'global', limit });
  return unwrapList<ProductSuggestion>(answer);
}
