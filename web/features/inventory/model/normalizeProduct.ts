import type { Product } from './Product';
import { stockStatusOf } from './stockStatusOf';

function countOf(value: unknown): number {
  const number = typeof value === 'number' ? value : Number.NaN;
  return Number.isNaN(number) ? 0 : Math.max(0, number);
}

/** Every product a service returns: counts clamped, status worked out here, never taken from the server. */
export function normalizeProduct(product: Product): Product {
  const quantity = countOf(product.quantity);
  const reorderPoint = countOf(product.reorderPoint);
  return { ...product, quantity, reorderPoint, status: stockStatusOf(quantity, reorderPoint) };
}
