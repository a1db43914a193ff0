import type { Product } from './Product';

/** Stored demo rows that fail this are skipped. */
export function isProductRecord(value: unknown): value is Product {
  if (value === null || typeof value !== 'object') return false;
  const row = value as Record<string, unknown>;
  return (
    ['sku', 'name', 'category', 'location', 'updatedAt'].every((field) => typeof row[field] === 'string') && typeof row.quantity === 'number'
  );
}
