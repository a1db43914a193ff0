import type { Product } from '../model/Product';
import type { ProductSort } from './ProductsService';

type Compare = (a: Product, b: Product) => number;

const text = (a: string, b: string) => a.localeCompare(b);
const byBase: Compare = (a, b) => text(a.name, b.name) || text(a.sku, b.sku);

/** Products without a value go last in either direction; ties fall back to the base order. */
function valuesFirst<T>(value: (p: Product) => T | undefined, compare: (a: T, b: T) => number): Compare {
  return (a, b) => {
    const va = value(a);
    const vb = value(b);
    if (va === undefined || vb === undefined) return (va === undefined ? 1 : 0) - (vb === undefined ? 1 : 0) || byBase(a, b);
    return compare(va, vb) || byBase(a, b);
  };
}

const categoryOf = (p: Product) => (p.category && p.category !== 'Uncategorized' ? p.category : undefined);
const price = (p: Product) => p.unitPrice ?? 0;

const ORDERS: Partial<Record<ProductSort, Compare>> = {
  category: valuesFirst(categoryOf, text),
  category_desc: valuesFirst(categoryOf, (a, b) => text(b, a)),
  cost_asc: valuesFirst((p) => p.cost, (a, b) => a - b),
  cost_desc: valuesFirst((p) => p.cost, (a, b) => b - a),
  updated_asc: (a, b) => text(a.updatedAt, b.updatedAt),
  name_desc: (a, b) => byBase(b, a),
  sku: (a, b) => text(a.sku, b.sku),
  price_asc: (a, b) => price(a) - price(b),
  price_desc: (a, b) => price(b) - price(a),
  quantity_asc: (a, b) => a.quantity - b.quantity,
  quantity_desc: (a, b) => b.quantity - a.quantity,
  newest: (a, b) => text(b.updatedAt, a.updatedAt),
  updated: (a, b) => text(b.updatedAt, a.updatedAt),
};

/** A sorted copy; the sort is stable, so keys without a tie-break keep list order. */
export function sortProducts(products: readonly Product[], sort: ProductSort | string = 'name'): Product[] {
  return [...products].sort(ORDERS[sort as ProductSort] ?? byBase);
}
