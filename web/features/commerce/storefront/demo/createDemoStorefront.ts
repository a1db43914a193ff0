import type { Availability } from '../../model/catalog';
import { normalizeStockDisplay } from '../../model/stockDisplay';
import { realDelay } from '../../../../core/service/localDelay';
import {
  STOREFRONT_PAGE_SIZE,
  type PagedProducts,
  type ProductSort,
  type StorefrontCart,
  type StorefrontCartLine,
  type StorefrontCategory,
  type StorefrontProduct,
  type StorefrontService,
} from '../api/StorefrontService';
import { StorefrontServiceError } from '../api/StorefrontServiceError';
import { listOf } from '../model/raw';
import type { StorefrontSite } from '../model/StorefrontSite';
import { DEMO_CATEGORIES, DEMO_COLLECTIONS, DEMO_PRODUCTS, DEMO_VARIANT_GROUPS } from './demoStorefrontCatalogue';
import { variantsOf } from './demoVariants';

const MAX_LINE_QUANTITY = 999;
const CART_LIFETIME_MS = 720 * 3600 * 1000;

// Sums of prices in cents, so 3 × 39.90 reads 119.70 and not 119.69999….
const toCents = (amount: number) => Math.round(amount * 100) / 100;

const AVAILABILITY_RANK: Readonly<Record<Availability, number>> = { in_stock: 0, low_stock: 1, out_of_stock: 2 };

const GROUP_OF: ReadonlyMap<string, string> = new Map(
  Object.entries(DEMO_VARIANT_GROUPS).flatMap(([key, ids]) => ids.map((id) => [id, key] as const)),
);
const groupKey = (product: StorefrontProduct) => GROUP_OF.get(product.id) ?? `sku:${product.id}`;

const byPriceThenSku = (a: StorefrontProduct, b: StorefrontProduct) => a.price - b.price || a.sku.localeCompare(b.sku);
const byTitle = (a: StorefrontProduct, b: StorefrontProduct) => a.title.localeCompare(b.title);

export function sortStorefrontProducts(list: readonly StorefrontProduct[], sort?: ProductSort | string): StorefrontProduct[] {
  const sorted = [...list];
  switch (sort) {
    case 'newest':
      return sorted.sort((a, b) => (a.createdAt < b.createdAt ? 1 : a.createdAt > b.createdAt ? -1 : 0));
    case 'price_asc':
      return sorted.sort((a, b) => a.price - b.price);
    case 'price_desc':
      return sorted.sort((a, b) => b.price - a.price);
    case 'name':
      return sorted.sort(byTitle);
    default:
      return sorted.sort(
        (a, b) => Number(b.featured) - Number(a.featured) || AVAILABILITY_RANK[a.availability] - AVAILABILITY_RANK[b.availability] || byTitle(a, b),
      );
  }
}

export function paginateList(list: readonly StorefrontProduct[], page = 1, pageSize = STOREFRONT_PAGE_SIZE): PagedProducts {
  const size = Math.max(1, pageSize);
  const current = Math.max(1, page);
  return { items: list.slice((current - 1) * size, current * size), total: list.length, page: current, pageSize: size };
}

export function demoStockUnits(product: Pick<StorefrontProduct, 'availability' | 'stockCount'>): number {
  if (product.availability === 'out_of_stock') return 0;
  if (product.stockCount != null) return product.stockCount;
  return product.availability === 'low_stock' ? 3 : 99;
}

const nonEmptyTexts = (value: unknown): string[] => listOf(value).filter((entry): entry is string => typeof entry === 'string' && entry !== '');

const searchText = (p: StorefrontProduct) =>
  [p.title, p.brand ?? '', p.sku, p.description, ...Object.values(p.attributes)].join(' ').toLowerCase();

/** The site's design over the built-in catalogue, with a cart kept in memory. */
export function createDemoStorefront(site: StorefrontSite, latency = 120): StorefrontService {
  const rules = normalizeStockDisplay(site.stockRules);
  const allowed = nonEmptyTexts(site.catalogConfig.categories);
  const matches = (category: { id: string; slug: string; name: string }, ref: string) =>
    category.id === ref || category.slug === ref || category.name === ref;
  const keptCategories = DEMO_CATEGORIES.filter((c) => allowed.length === 0 || allowed.some((ref) => matches(c, ref)));
  const keptIds = new Set(keptCategories.map((c) => c.id));
  const featured = new Set(nonEmptyTexts(site.catalogConfig.featured_product_ids));
  const catalogue = DEMO_PRODUCTS.filter((p) => keptIds.has(p.categoryId)).map((p) =>
    featured.size ? { ...p, featured: featured.has(p.id) || featured.has(p.sku) } : p,
  );
  const categories: StorefrontCategory[] = keptCategories.map(({ id, name, slug, imageUrl }) => ({
    id,
    name,
    slug,
    imageUrl,
    productCount: DEMO_PRODUCTS.filter((p) => p.categoryId === id).length,
  }));
  const resolveCategory = (ref: string) => keptCategories.find((c) => matches(c, ref))?.id ?? ref;
  const findProduct = (idOrSku: string) => catalogue.find((p) => p.id === idOrSku || p.sku === idOrSku);
  const membersOf = (product: StorefrontProduct) => catalogue.filter((p) => groupKey(p) === groupKey(product)).sort(byPriceThenSku);

  /** One card per group: its best-placed member, with the group's size and lowest price. */
  function collapse(list: readonly StorefrontProduct[]): StorefrontProduct[] {
    const seen = new Set<string>();
    const cards: StorefrontProduct[] = [];
    for (const product of list) {
      const key = groupKey(product);
      if (seen.has(key)) continue;
      seen.add(key);
      const members = list.filter((p) => groupKey(p) === key);
      const [representative] = [...members].sort(
        (a, b) => Number(a.availability === 'out_of_stock') - Number(b.availability === 'out_of_stock') || byPriceThenSku(a, b),
      );
      const lowest = Math.min(...members.map((p) => p.price));
      cards.push({
        ...representative,
        variantCount: members.length,
        priceFrom: members.length > 1 && lowest < representative.price ? lowest : null,
        variants: [],
      });
    }
    return cards;
  }

  const cartLines = new Map<string, { quantity: number; snapshot: number }>();

  function cartLine(productId: string, quantity: number, snapshot: number): StorefrontCartLine {
    const product = findProduct(productId);
    if (!product) {
      return {
        productId, sku: '', title: 'This product is no longer available', imageUrl: null, quantity,
        snapshotUnitPrice: snapshot, unitPrice: snapshot, lineTotal: 0, availability: 'out_of_stock', availableQuantity: 0, issues: ['unavailable'],
      };
    }
    const units = demoStockUnits(product);
    const issues: StorefrontCartLine['issues'] = [];
    if (product.price !== snapshot) issues.push('price_changed');
    if (units <= 0) issues.push('out_of_stock');
    else if (units < quantity) issues.push('insufficient_stock');
    return {
      productId, sku: product.sku, title: product.title, imageUrl: product.images[0]?.url ?? null, quantity,
      snapshotUnitPrice: snapshot, unitPrice: product.price, lineTotal: toCents(product.price * quantity),
      availability: product.availability, availableQuantity: units < quantity ? units : null, issues,
    };
  }

  function cartAnswer(): StorefrontCart {
    const lines = [...cartLines].map(([id, line]) => cartLine(id, line.quantity, line.snapshot));
    return {
      id: `demo-cart-${site.id}`,
      currency: site.currency,
      lines,
      itemCount: lines.reduce((sum, line) => sum + line.quantity, 0),
      subtotal: toCents(lines.reduce((sum, line) => sum + line.lineTotal, 0)),
      issues: [],
      expiresAt: new Date(Date.now() + CART_LIFETIME_MS).toISOString(),
    };
  }

  const after = <T>(share: number, answer: () => T) => realDelay(latency / share).then(answer);

  return {
    mode: 'demo',
    categories: () => after(1, () => categories),
    category: (ref) => after(2, () => categories.find((c) => matches(c, ref)) ?? null),
    stock: (ids) =>
      after(3, () =>
        ids.flatMap((id) => {
          const product = findProduct(id);
          if (!product) return [];
          return [{ productId: id, availability: product.availability, stockCount: product.stockCount, inStock: product.availability !== 'out_of_stock' }];
        }),
      ),
    collections: () =>
      after(2, () =>
        DEMO_COLLECTIONS.map(({ productIds, ...collection }) => ({ ...collection, productCount: productIds.filter((id) => findProduct(id)).length })),
      ),
    collection: (slug) =>
      after(2, () => {
        const found = DEMO_COLLECTIONS.find((c) => c.slug === slug);
        if (!found) return null;
        const { productIds, ...collection } = found;
        return { ...collection, productCount: productIds.filter((id) => findProduct(id)).length };
      }),
    collectionProducts: (slug, page, pageSize) =>
      after(1, () => {
        const ids = DEMO_COLLECTIONS.find((c) => c.slug === slug)?.productIds ?? [];
        return paginateList(ids.flatMap((id) => findProduct(id) ?? []), page, pageSize);
      }),
    products: (query) =>
      after(1, () => {
        const words = query.q?.trim().toLowerCase() ?? '';
        const category = query.categoryId ? resolveCategory(query.categoryId) : null;
        const kept = catalogue.filter(
          (p) =>
            (rules.showOutOfStock || p.availability !== 'out_of_stock') &&
            (!category || p.categoryId === category) &&
            (!query.inStockOnly || p.availability !== 'out_of_stock') &&
            (!words || searchText(p).includes(words)),
        );
        return paginateList(sortStorefrontProducts(collapse(kept), query.sort), query.page, query.pageSize);
      }),
    product: (idOrSku) =>
      after(2, () => {
        const product = findProduct(idOrSku);
        if (!product) return null;
        const members = membersOf(product);
        if (members.length < 2) return { ...product, variantCount: 1, priceFrom: null, variants: [] };
        const lowest = Math.min(...members.map((p) => p.price));
        return { ...product, variantCount: members.length, priceFrom: lowest < product.price ? lowest : null, variants: variantsOf(members) };
      }),
    related: (id, limit = 4) =>
      after(2, () => {
        const product = findProduct(id);
        if (!product) return [];
        const others = sortStorefrontProducts(collapse(catalogue.filter((p) => groupKey(p) !== groupKey(product))), 'featured');
        const sameCategory = others.filter((p) => p.categoryId === product.categoryId);
        return [...sameCategory, ...others.filter((p) => p.categoryId !== product.categoryId)].slice(0, limit);
      }),
    cart: () => after(3, () => (cartLines.size ? cartAnswer() : null)),
    addToCart: (productId, quantity = 1) =>
      after(2, () => {
        const product = findProduct(productId);
        if (!product) throw new StorefrontServiceError('not_found', 'Product not found.');
        const current = cartLines.get(productId)?.quantity ?? 0;
        cartLines.set(productId, { quantity: Math.min(current + quantity, MAX_LINE_QUANTITY), snapshot: product.price });
        return cartAnswer();
      }),
    setCartQuantity: (productId, quantity) =>
      after(3, () => {
        const line = cartLines.get(productId);
        if (!line) throw new StorefrontServiceError('not_found', 'This product is not in the cart.');
        cartLines.set(productId, { ...line, quantity });
        return cartAnswer();
      }),
    removeFromCart: (productId) =>
      after(3, () => {
        cartLines.delete(productId);
        return cartAnswer();
      }),
    clearCart: () =>
      after(3, () => {
        cartLines.clear();
        return cartAnswer();
      }),
  };
}
