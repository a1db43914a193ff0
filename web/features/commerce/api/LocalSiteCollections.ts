import { storageSlot, type CollectionSlot } from '../../../core/service/CollectionSlot';
import { COMMERCE_DEMO_PRODUCTS, demoCategoryId, totalStock } from '../demo/demoCatalogue';
import type { CollectionPatch, CollectionRules, SiteCollection } from '../model/collection';
import { COLLECTIONS_PER_SITE, EMPTY_COLLECTION_RULES } from '../model/collection';
import { rulesFromWire, rulesToWire, slugifyCollectionTitle, validateCollection } from '../model/collectionRules';
import { readCatalogConfig } from '../model/catalogConfig';
import type { Site } from '../model/Site';
import { SiteServiceError } from '../model/SiteServiceError';
import { normalizeStockDisplay, stockStatus } from '../model/stockDisplay';
import { COMMERCE_KEYS } from './commerceKeys';
import { realDelay, type LocalDelay } from '../../../core/service/localDelay';
import { localId } from './localId';
import { LOCAL_REORDER_POINT, type SiteLookup } from './LocalSiteCatalog';
import type { SiteCollectionService } from './SiteCollectionService';

type StoredCollection = Omit<SiteCollection, 'productCount'>;
type CollectionStore = Record<string, StoredCollection[]>;

export interface LocalSiteCollectionsOptions {
  slot?: CollectionSlot;
  latencyMs?: number;
  delay?: LocalDelay;
  now?: () => Date;
}

interface Candidate {
  id: string;
  title: string;
  categoryId: string;
  price: number;
  quantity: number;
  brand: string;
  condition: string;
  image: string;
}

const normalizedRules = (rules: CollectionRules | undefined): CollectionRules => (rules ? rulesFromWire(rulesToWire(rules)) : rulesFromWire(rulesToWire(EMPTY_COLLECTION_RULES)));
const trimmedOrNull = (text: string | null | undefined) => text?.trim() || null;

/** The demo site collections on the web view's storage; a site is found through the lookup. */
export function createLocalSiteCollections(lookup: SiteLookup, options: LocalSiteCollectionsOptions = {}): SiteCollectionService {
  const slot = options.slot ?? storageSlot(COMMERCE_KEYS.siteCollections);
  const latency = options.latencyMs ?? 140;
  const delay = options.delay ?? realDelay;
  const now = () => (options.now ?? (() => new Date()))().toISOString();
  const stored = slot.read();
  const store: CollectionStore = stored !== null && typeof stored === 'object' && !Array.isArray(stored) ? (structuredClone(stored) as CollectionStore) : {};
  const save = () => slot.write(store);

  const siteOf = (siteId: string): Site => {
    const site = lookup(siteId);
    if (!site) throw new SiteServiceError('not_found', 'Site not found.', { id: siteId });
    return site;
  };

  function candidatesOf(site: Site): Candidate[] {
    const visible = new Set(readCatalogConfig(site.catalogConfig).categories);
    return COMMERCE_DEMO_PRODUCTS.map((product) => ({
      id: product.id,
      title: product.title,
      categoryId: demoCategoryId(product.category),
      price: product.price,
      quantity: totalStock(product.stock),
      brand: product.specification.split(' ')[0] ?? '',
      condition: 'NEW',
      image: product.image,
    })).filter((product) => visible.size === 0 || visible.has(product.categoryId));
  }

  const matches = (product: Candidate, rules: CollectionRules) =>
    (rules.categoryIds.length === 0 || rules.categoryIds.includes(product.categoryId)) &&
    (rules.brands.length === 0 || rules.brands.some((brand) => brand.toLowerCase() === product.brand.toLowerCase())) &&
    (rules.conditions.length === 0 || rules.conditions.includes(product.condition)) &&
    (rules.priceMin === null || product.price >= rules.priceMin) &&
    (rules.priceMax === null || product.price <= rules.priceMax) &&
    (!rules.inStockOnly || product.quantity > 0) &&
    // The demo catalogue features nothing.
    !rules.featuredOnly;

  function productCountOf(site: Site, collection: StoredCollection): number {
    const candidates = candidatesOf(site);
    const held =
      collection.kind === 'manual'
        ? collection.productIds.filter((id) => candidates.some((product) => product.id === id)).length
        : candidates.filter((product) => matches(product, collection.rules)).length;
    return collection.maxProducts === null ? held : Math.min(held, collection.maxProducts);
  }

  const withCount = (site: Site, collection: StoredCollection): SiteCollection => ({ ...structuredClone(collection), productCount: productCountOf(site, collection) });

  const requireSlugFree = (siteId: string, slug: string, exceptId?: string) => {
    if ((store[siteId] ?? []).some((collection) => collection.slug === slug && collection.id !== exceptId))
      throw new SiteServiceError('conflict', 'A collection with this address already exists on this site.', { slug });
  };

  const requireValid = (collection: StoredCollection) => {
    const problem = validateCollection(collection.kind, collection.productIds, collection.rules, collection.sort);
    if (problem) throw new SiteServiceError('validation', problem);
  };

  const findIn = (siteId: string, collectionId: string) => {
    const list = store[siteId] ?? [];
    const index = list.findIndex((collection) => collection.id === collectionId);
    if (index < 0) throw new SiteServiceError('not_found', 'Collection not found.', { id: collectionId });
    return { list, index, current: list[index]! };
  };

  return {
    mode: 'demo',
    async list(siteId) {
      await delay(latency / 2);
      const site = siteOf(siteId);
      return [...(store[siteId] ?? [])].sort((a, b) => a.position - b.position || a.title.localeCompare(b.title)).map((collection) => withCount(site, collection));
    },
    async create(siteId, input) {
      await delay(latency);
      const site = siteOf(siteId);
      const list = store[siteId] ?? [];
      if (list.length >= COLLECTIONS_PER_SITE)
        throw new SiteServiceError('conflict', 'This site has reached its collection limit.', { collectionCap: COLLECTIONS_PER_SITE });
      const slug = input.slug?.trim() || slugifyCollectionTitle(input.title);
      requireSlugFree(siteId, slug);
      const at = now();
      const collection: StoredCollection = {
        id: localId('col'),
        siteId,
        slug,
        title: input.title.trim(),
        description: trimmedOrNull(input.description),
        imageUrl: trimmedOrNull(input.imageUrl),
        kind: input.kind,
        productIds: [...(input.productIds ?? [])],
        rules: normalizedRules(input.rules),
        sort: input.sort,
        maxProducts: input.maxProducts ?? null,
        published: input.published ?? true,
        position: input.position ?? list.length,
        rowVersion: 1,
        createdAt: at,
        updatedAt: at,
      };
      requireValid(collection);
      store[siteId] = [...list, collection];
      save();
      return withCount(site, collection);
    },
    async update(siteId, collectionId, patch: CollectionPatch) {
      await delay(latency);
      const site = siteOf(siteId);
      const { list, index, current } = findIn(siteId, collectionId);
      if (patch.rowVersion !== undefined && patch.rowVersion !== null && patch.rowVersion !== current.rowVersion)
        throw new SiteServiceError('conflict', 'This collection changed since you opened it.', { expectedVersion: patch.rowVersion, currentVersion: current.rowVersion });
      const slug = patch.slug?.trim() || current.slug;
      if (slug !== current.slug) requireSlugFree(siteId, slug, collectionId);
      const next: StoredCollection = {
        ...current,
        slug,
        title: patch.title !== undefined ? patch.title.trim() : current.title,
        description: patch.description !== undefined ? trimmedOrNull(patch.description) : current.description,
        imageUrl: patch.imageUrl !== undefined ? trimmedOrNull(patch.imageUrl) : current.imageUrl,
        kind: patch.kind ?? current.kind,
        productIds: patch.productIds ? [...patch.productIds] : current.productIds,
        rules: patch.rules ? normalizedRules(patch.rules) : current.rules,
        sort: patch.sort ?? current.sort,
        maxProducts: patch.maxProducts !== undefined ? patch.maxProducts : current.maxProducts,
        published: patch.published ?? current.published,
        position: patch.position ?? current.position,
        rowVersion: current.rowVersion + 1,
        updatedAt: now(),
      };
      requireValid(next);
      store[siteId] = list.map((collection, at) => (at === index ? next : collection));
      save();
      return withCount(site, next);
    },
    async remove(siteId, collectionId) {
      await delay(latency / 2);
      siteOf(siteId);
      const { list, index } = findIn(siteId, collectionId);
      store[siteId] = list.filter((_, at) => at !== index);
      save();
    },
    async preview(siteId, rules, _sort = 'featured', sampleSize = 6) {
      await delay(latency / 2);
      const site = siteOf(siteId);
      const stockRules = normalizeStockDisplay(site.stockRules);
      const matching = candidatesOf(site).filter((product) => matches(product, rules));
      return {
        productCount: matching.length,
        sample: matching.slice(0, sampleSize).map((product) => ({
          id: product.id,
          sku: product.id,
          title: product.title,
          price: product.price,
          availability: stockStatus(product.quantity, LOCAL_REORDER_POINT, stockRules),
          imageUrl: product.image,
        })),
      };
    },
  };
}
