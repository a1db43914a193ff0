import type { Availability } from './catalog';

export type CollectionKind = 'manual' | 'rules';
export type CollectionSort = 'manual' | 'featured' | 'newest' | 'price_asc' | 'price_desc' | 'name';

export interface CollectionRules {
  categoryIds: string[];
  brands: string[];
  conditions: string[];
  priceMin: number | null;
  priceMax: number | null;
  inStockOnly: boolean;
  featuredOnly: boolean;
}

export const EMPTY_COLLECTION_RULES: Readonly<CollectionRules> = {
  categoryIds: [],
  brands: [],
  conditions: [],
  priceMin: null,
  priceMax: null,
  inStockOnly: false,
  featuredOnly: false,
};

export interface SiteCollection {
  id: string;
  siteId: string;
  slug: string;
  title: string;
  description: string | null;
  imageUrl: string | null;
  kind: CollectionKind;
  productIds: string[];
  rules: CollectionRules;
  sort: CollectionSort;
  maxProducts: number | null;
  published: boolean;
  position: number;
  productCount: number;
  rowVersion: number;
  createdAt: string;
  updatedAt: string;
}

export interface CollectionInput {
  title: string;
  slug?: string;
  description?: string | null;
  imageUrl?: string | null;
  kind: CollectionKind;
  productIds?: string[];
  rules?: CollectionRules;
  sort: CollectionSort;
  maxProducts?: number | null;
  published?: boolean;
  position?: number;
}

export type CollectionPatch = Partial<CollectionInput> & { rowVersion?: number | null };

export interface CollectionPreview {
  productCount: number;
  sample: { id: string; sku: string; title: string; price: number; availability: Availability; imageUrl: string | null }[];
}

export const COLLECTION_SORT_LABELS: Readonly<Record<CollectionSort, string>> = {
  manual: 'The order I set',
  featured: 'Featured first',
  newest: 'Newest first',
  price_asc: 'Price: low to high',
  price_desc: 'Price: high to low',
  name: 'Name A–Z',
};

/** The sorts a rule-based collection may use; a manual one may also keep its own order, offered first. */
export const RULE_SORT_KEYS: readonly CollectionSort[] = ['featured', 'newest', 'price_asc', 'price_desc', 'name'];

export const COLLECTIONS_PER_SITE = 50;
export const COLLECTION_PRODUCT_LIMIT = 200;
