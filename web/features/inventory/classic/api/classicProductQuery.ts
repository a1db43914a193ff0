import type { QueryParams } from '../../../../core/api/buildUrl';

export const CLASSIC_SEARCH_FIELDS = 'name,sku,serial_number,store_serial_numbers,product_id';
export const CLASSIC_PAGE_SIZE = 50;
export const MIN_SEARCH_CHARS = 3;

/** The query of one cursor page: a parameter that does not apply is left out. */
export function classicProductQuery(options: { category: string; cursor: string | null; search: string }): QueryParams {
  const query: Record<string, string> = { limit: String(CLASSIC_PAGE_SIZE) };
  if (options.category !== 'all') query.category = options.category;
  if (options.cursor) query.last_evaluated_key = options.cursor;
  const text = options.search.trim();
  if (text.length >= MIN_SEARCH_CHARS) {
    query.q = text;
    query.search_fields = CLASSIC_SEARCH_FIELDS;
    query.search_mode = 'global';
  }
  return query;
}
