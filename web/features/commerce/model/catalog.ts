export interface CatalogCategory {
  id: string;
  name: string;
  imageUrl: string | null;
  productCount: number;
}

export interface CatalogProduct {
  id: string;
  title: string;
  sku: string;
  categoryId: string | null;
  price: number;
  imageUrl: string | null;
}

export type Availability = 'in_stock' | 'low_stock' | 'out_of_stock';

/** A workspace product as one site sells it. */
export interface SiteProduct {
  id: string;
  sku: string;
  title: string;
  categoryId: string | null;
  categoryName: string | null;
  imageUrl: string | null;
  basePrice: number;
  priceOverride: number | null;
  effectivePrice: number;
  compareAtPrice: number | null;
  published: boolean;
  publishedOverride: boolean | null;
  categoryVisible: boolean;
  quantity: number;
  availability: Availability;
  sortOrder: number | null;
  rowVersion: number | null;
  updatedAt: string | null;
}

export type SiteProductSort = 'price_asc' | 'price_desc' | 'published' | 'newest';

export interface SiteProductQuery {
  page?: number;
  pageSize?: number;
  q?: string;
  categoryId?: string;
  published?: boolean;
  sort?: SiteProductSort | string;
}

export interface SiteProductPage {
  items: SiteProduct[];
  total: number;
  page: number;
  pageSize: number;
}

export interface SiteProductPatch {
  published?: boolean | null;
  priceOverride?: number | null;
  compareAtPrice?: number | null;
  sortOrder?: number | null;
  rowVersion?: number | null;
}

export interface SiteCatalogSummary {
  catalogCount: number;
  publishedCount: number;
  visibleCategoryCount: number | null;
  overrideCount: number;
  priceOverrideCount: number;
}

export interface SiteCatalogBulkInput {
  productIds?: string[];
  categoryId?: string;
  published?: boolean;
  clearOverride?: boolean;
}

export const DEFAULT_PAGE_SIZE = 25;
