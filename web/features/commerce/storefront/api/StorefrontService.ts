import type { Availability } from '../../model/catalog';

export interface StorefrontCategory {
  id: string;
  name: string;
  slug: string;
  imageUrl: string | null;
  productCount: number;
}

export interface StorefrontImage {
  url: string;
  alt: string;
  primary: boolean;
}

export interface StorefrontVariant {
  id: string;
  sku: string;
  price: number;
  compareAtPrice: number | null;
  availability: Availability;
  stockCount: number | null;
  options: Record<string, string>;
  /** Empty: the product's images apply. */
  images: StorefrontImage[];
}

export interface StorefrontProduct {
  id: string;
  sku: string;
  title: string;
  brand?: string;
  /** Empty when the product has no category. */
  categoryId: string;
  price: number;
  compareAtPrice: number | null;
  description: string;
  images: StorefrontImage[];
  color?: string;
  condition?: string;
  availability: Availability;
  stockCount: number | null;
  variantCount: number;
  priceFrom: number | null;
  /** Filled only by the single-product read. */
  variants: StorefrontVariant[];
  attributes: Record<string, string>;
  featured: boolean;
  createdAt: string;
}

export interface StorefrontCollection {
  id: string;
  slug: string;
  title: string;
  description: string;
  imageUrl: string | null;
  productCount: number;
}

export interface StockEntry {
  productId: string;
  availability: Availability;
  stockCount: number | null;
  inStock: boolean;
}

export type ProductSort = 'featured' | 'newest' | 'price_asc' | 'price_desc' | 'name';

export interface ProductQuery {
  q?: string;
  categoryId?: string;
  sort?: ProductSort;
  inStockOnly?: boolean;
  /** From 1. */
  page?: number;
  pageSize?: number;
}

export interface PagedProducts {
  items: StorefrontProduct[];
  total: number;
  page: number;
  pageSize: number;
}

export const STOREFRONT_PAGE_SIZE = 8;

export type CartLineIssue = 'unavailable' | 'out_of_stock' | 'insufficient_stock' | 'price_changed';

export interface StorefrontCartLine {
  productId: string;
  sku: string;
  title: string;
  imageUrl: string | null;
  quantity: number;
  snapshotUnitPrice: number;
  unitPrice: number;
  lineTotal: number;
  availability: Availability;
  /** Set when fewer units are available than asked. */
  availableQuantity: number | null;
  issues: CartLineIssue[];
}

export interface StorefrontCart {
  id: string;
  currency: string;
  lines: StorefrontCartLine[];
  itemCount: number;
  subtotal: number;
  issues: string[];
  expiresAt: string;
}

/** Catalogue, stock and cart of one storefront, live or demo. */
export interface StorefrontService {
  mode: 'api' | 'demo';
  categories(): Promise<StorefrontCategory[]>;
  category(idOrSlug: string): Promise<StorefrontCategory | null>;
  stock(productIds: string[]): Promise<StockEntry[]>;
  collections(): Promise<StorefrontCollection[]>;
  collection(slug: string): Promise<StorefrontCollection | null>;
  collectionProducts(slug: string, page?: number, pageSize?: number): Promise<PagedProducts>;
  products(query: ProductQuery): Promise<PagedProducts>;
  product(id: string): Promise<StorefrontProduct | null>;
  related(id: string, limit?: number): Promise<StorefrontProduct[]>;
  cart(): Promise<StorefrontCart | null>;
  addToCart(productId: string, quantity?: number): Promise<StorefrontCart>;
  setCartQuantity(productId: string, quantity: number): Promise<StorefrontCart>;
  removeFromCart(productId: string): Promise<StorefrontCart>;
  clearCart(): Promise<StorefrontCart>;
}

export interface CartTokenStore {
  read(): string | null;
  write(token: string | null): void;
}

/** The token lives as long as the service object that holds the store. */
export function memoryCartTokenStore(initial: string | null = null): CartTokenStore {
  let token = initial;
  return {
    read: () => token,
    write: (next) => {
      token = next;
    },
  };
}
