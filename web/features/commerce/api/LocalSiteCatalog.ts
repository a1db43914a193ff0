import { storageSlot, type CollectionSlot } from '../../../core/service/CollectionSlot';
import { COMMERCE_DEMO_PRODUCTS, demoCategoryId, totalStock } from '../demo/demoCatalogue';
import type { Site } from '../model/Site';
import { SiteServiceError } from '../model/SiteServiceError';
import { DEFAULT_PAGE_SIZE, type SiteCatalogSummary, type SiteProduct, type SiteProductPatch, type SiteProductQuery } from '../model/catalog';
import { readCatalogConfig } from '../model/catalogConfig';
import { normalizeStockDisplay, stockStatus } from '../model/stockDisplay';
import { COMMERCE_KEYS } from './commerceKeys';
import { realDelay, type LocalDelay } from '../../../core/service/localDelay';
import type { SiteCatalogService } from './SiteCatalogService';

/** The demo catalogue has no reorder points of its own. */
export const LOCAL_REORDER_POINT = 3;

interface ProductOverride {
  published: boolean | null;
  priceOverride: number | null;
  compareAtPrice: number | null;
  sortOrder: number | null;
  rowVersion: number;
  updatedAt: string;
}

type OverrideStore = Record<string, Record<string, ProductOverride>>;

export type SiteLookup = (siteId: string) => Site | undefined;

export interface LocalSiteCatalogOptions {
  slot?: CollectionSlot;
  latencyMs?: number;
  delay?: LocalDelay;
  now?: () => Date;
}

const OVERRIDE_FIELDS = ['published', 'priceOverride', 'compareAtPrice', 'sortOrder'] as const;

const isObject = (value: unknown): value is Record<string, unknown> => value !== null && typeof value === 'object' && !Array.isArray(value);

/** The demo site catalogue: every demo product as a site of the lookup sells it, the overrides in storage. */
export function createLocalSiteCatalog(lookup: SiteLookup, options: LocalSiteCatalogOptions = {}): SiteCatalogService {
  const slot = options.slot ?? storageSlot(COMMERCE_KEYS.siteProducts);
  const latency = options.latencyMs ?? 140;
  const delay = options.delay ?? realDelay;
  const now = () => (options.now ?? (() => new Date()))().toISOString();
  const stored = slot.read();
  const overrides: OverrideStore = isObject(stored) ? (structuredClone(stored) as OverrideStore) : {};
  const save = () => slot.write(overrides);

  const siteOf = (siteId: string): Site => {
    const site = lookup(siteId);
    if (!site) throw new SiteServiceError('not_found', 'Site not found.', { id: siteId });
    return site;
  };

  function productsOf(site: Site): SiteProduct[] {
    const visible = new Set(readCatalogConfig(site.catalogConfig).categories);
    const rules = normalizeStockDisplay(site.stockRules);
    const siteOverrides = overrides[site.id] ?? {};
    return COMMERCE_DEMO_PRODUCTS.map((product) => {
      const categoryId = demoCategoryId(product.category);
      const override = siteOverrides[product.id];
      const categoryVisible = visible.size === 0 || visible.has(categoryId);
      const priceOverride = override?.priceOverride ?? null;
      const effectivePrice = priceOverride ?? product.price;
      const compareAt = override?.compareAtPrice ?? null;
      const publishedOverride = override?.published ?? null;
      const quantity = totalStock(product.stock);
      return {
        id: product.id,
        sku: product.id,
        title: product.title,
        categoryId,
        categoryName: product.category,
        imageUrl: product.image,
        basePrice: product.price,
        priceOverride,
        effectivePrice,
        compareAtPrice: compareAt !== null && compareAt > effectivePrice ? compareAt : null,
        published: publishedOverride ?? categoryVisible,
        publishedOverride,
        categoryVisible,
        quantity,
        availability: stockStatus(quantity, LOCAL_REORDER_POINT, rules),
        sortOrder: override?.sortOrder ?? null,
        rowVersion: override?.rowVersion ?? null,
        updatedAt: override?.updatedAt ?? null,
      };
    });
  }

  function summaryOf(site: Site): SiteCatalogSummary {
    const products = productsOf(site);
    const chosen = readCatalogConfig(site.catalogConfig).categories;
    const siteOverrides = Object.values(overrides[site.id] ?? {});
    return {
      catalogCount: products.length,
      publishedCount: products.filter((product) => product.published).length,
      visibleCategoryCount: chosen.length === 0 ? null : chosen.length,
      overrideCount: siteOverrides.filter((override) => override.published !== null).length,
      priceOverrideCount: siteOverrides.filter((override) => override.priceOverride !== null).length,
    };
  }

  /** Sets the fields the change gives; an override left with nothing is dropped. */
  function applyOverride(siteId: string, productId: string, change: Partial<Record<(typeof OVERRIDE_FIELDS)[number], number | boolean | null>>) {
    const siteOverrides = (overrides[siteId] ??= {});
    const current = siteOverrides[productId];
    const next: ProductOverride = {
      published: current?.published ?? null,
      priceOverride: current?.priceOverride ?? null,
      compareAtPrice: current?.compareAtPrice ?? null,
      sortOrder: current?.sortOrder ?? null,
      rowVersion: (current?.rowVersion ?? 0) + 1,
      updatedAt: now(),
    };
    for (const field of OVERRIDE_FIELDS) if (field in change) (next as unknown as Record<string, unknown>)[field] = change[field] ?? null;
    if (OVERRIDE_FIELDS.every((field) => next[field] === null)) delete siteOverrides[productId];
    else siteOverrides[productId] = next;
  }

  const sorters: Record<string, (a: SiteProduct, b: SiteProduct) => number> = {
    price_asc: (a, b) => a.effectivePrice - b.effectivePrice,
    price_desc: (a, b) => b.effectivePrice - a.effectivePrice,
    published: (a, b) => Number(b.published) - Number(a.published) || a.title.localeCompare(b.title),
    newest: (a, b) => (a.id < b.id ? -1 : a.id > b.id ? 1 : 0),
  };
  const byTitle = (a: SiteProduct, b: SiteProduct) => a.title.localeCompare(b.title);

  return {
    mode: 'demo',
    async list(siteId, query: SiteProductQuery) {
      await delay(latency);
      const words = query.q?.trim().toLowerCase() ?? '';
      const matching = productsOf(siteOf(siteId))
        .filter((product) => !query.categoryId || product.categoryId === query.categoryId)
        .filter((product) => query.published === undefined || product.published === query.published)
        .filter((product) => !words || [product.title, product.sku, product.categoryName ?? ''].join(' ').toLowerCase().includes(words))
        .sort(sorters[query.sort ?? ''] ?? byTitle);
      const page = Math.max(1, query.page ?? 1);
      const pageSize = Math.max(1, query.pageSize ?? DEFAULT_PAGE_SIZE);
      return { items: matching.slice((page - 1) * pageSize, page * pageSize), total: matching.length, page, pageSize };
    },
    async summary(siteId) {
      await delay(latency / 2);
      return summaryOf(siteOf(siteId));
    },
    async update(siteId, productId, patch: SiteProductPatch) {
      await delay(latency);
      const site = siteOf(siteId);
      const current = overrides[siteId]?.[productId];
      if (patch.rowVersion !== undefined && patch.rowVersion !== null && current && current.rowVersion !== patch.rowVersion)
        throw new SiteServiceError('conflict', 'This product changed since you loaded it.', {
          expectedVersion: patch.rowVersion,
          currentVersion: current.rowVersion,
        });
      if (!COMMERCE_DEMO_PRODUCTS.some((product) => product.id === productId))
        throw new SiteServiceError('not_found', 'Product not found.', { id: productId });
      applyOverride(siteId, productId, patch);
      save();
      return productsOf(site).find((product) => product.id === productId)!;
    },
    async reset(siteId, productId) {
      await delay(latency / 2);
      siteOf(siteId);
      if (overrides[siteId]) delete overrides[siteId][productId];
      save();
    },
    async bulk(siteId, input) {
      await delay(latency);
      const site = siteOf(siteId);
      const targets = input.categoryId
        ? productsOf(site).filter((product) => product.categoryId === input.categoryId).map((product) => product.id)
        : (input.productIds ?? []);
      for (const productId of targets) applyOverride(siteId, productId, { published: input.clearOverride ? null : (input.published ?? false) });
      save();
      return summaryOf(site);
    },
  };
}
