import type { ClassicProduct } from './ClassicProduct';

/** A copy whose `store_serial_numbers` is always a list: anything else the service sent becomes empty. */
export function normalizeClassicProduct(product: ClassicProduct): ClassicProduct {
  const serials: unknown = product.store_serial_numbers;
  return { ...product, store_serial_numbers: Array.isArray(serials) ? (serials as string[]) : [] };
}

export function normalizeClassicProducts(products: ClassicProduct[] | null | undefined): ClassicProduct[] {
  return (products ?? []).map(normalizeClassicProduct);
}
