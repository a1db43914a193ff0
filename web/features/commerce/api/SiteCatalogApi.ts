import { apiDelete, apiGet, apiPost, apiPut } from '../../../core/api/apiMethods';
import { API_ENDPOINTS } from '../../../core/api/endpoints';
import { DEFAULT_PAGE_SIZE, type SiteCatalogBulkInput, type SiteProductPatch, type SiteProductQuery } from '../model/catalog';
import { catalogSummaryFromWire, siteProductFromWire, wireNumber } from './siteProductWire';
import type { SiteCatalogService } from './SiteCatalogService';
import { siteCall } from './SitesApi';

type Wire = Record<string, unknown>;

/** The list query in the wire's terms: limit and offset from page and size. */
export function siteProductQueryToWire(query: SiteProductQuery): Record<string, string | number> {
  const limit = Math.max(1, query.pageSize ?? DEFAULT_PAGE_SIZE);
  const page = Math.max(1, query.page ?? 1);
  const wire: Record<string, string | number> = { limit, offset: (page - 1) * limit };
  const q = query.q?.trim();
  if (q) wire.q = q;
  if (query.categoryId) wire.category_id = query.categoryId;
  if (query.published !== undefined) wire.published = String(query.published);
  if (query.sort) wire.sort = query.sort;
  return wire;
}

const PATCH_FIELDS: ReadonlyArray<[keyof SiteProductPatch, string]> = [
  ['published', 'published'],
  ['priceOverride', 'price_override'],
  ['compareAtPrice', 'compare_at_price'],
  ['sortOrder', 'sort_order'],
];

export function siteProductPatchToWire(patch: SiteProductPatch): Wire {
  const wire: Wire = {};
  for (const [field, wireField] of PATCH_FIELDS) if (field in patch) wire[wireField] = patch[field] ?? null;
  if (patch.rowVersion !== undefined && patch.rowVersion !== null) wire.row_version = patch.rowVersion;
  return wire;
}

export function siteBulkToWire(input: SiteCatalogBulkInput): Wire {
  const wire: Wire = {};
  if (input.productIds && input.productIds.length > 0) wire.product_ids = input.productIds;
  if (input.categoryId) wire.category_id = input.categoryId;
  if (input.clearOverride) wire.clear_override = true;
  else wire.published = input.published ?? false;
  return wire;
}

export function createSiteCatalogApi(): SiteCatalogService {
  const sites = API_ENDPOINTS.sites;
  return {
    mode: 'api',
    list: (siteId, query) =>
      siteCall(async () => {
        const answer = (await apiGet<Wire>(sites.products(siteId), siteProductQueryToWire(query))) ?? {};
        const limit = Math.max(1, wireNumber(answer.limit) ?? 1);
        const items = Array.isArray(answer.items) ? (answer.items as Wire[]) : [];
        return {
          items: items.map(siteProductFromWire),
          total: wireNumber(answer.total) ?? 0,
          page: Math.floor((wireNumber(answer.offset) ?? 0) / limit) + 1,
          pageSize: limit,
        };
      }),
    summary: (siteId) => siteCall(async () => catalogSummaryFromWire(await apiGet<Wire>(sites.productsSummary(siteId)))),
    update: (siteId, productId, patch) =>
      siteCall(async () => siteProductFromWire(await apiPut<Wire>(sites.product(siteId, productId), siteProductPatchToWire(patch)))),
    reset: (siteId, productId) =>
      siteCall(async () => {
        await apiDelete(sites.product(siteId, productId));
      }),
    bulk: (siteId, input) => siteCall(async () => catalogSummaryFromWire(await apiPost<Wire>(sites.productsBulk(siteId), siteBulkToWire(input)))),
  };
}
