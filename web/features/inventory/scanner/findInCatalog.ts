import type { Product } from '../model/Product';

/** The first product whose SKU or barcode is the code, or whose name contains it, ignoring case. */
export function findInCatalog(catalog: readonly Product[], code: string): Product | null {
  const wanted = code.trim().toLowerCase();
  if (!wanted) return null;
  return (
    catalog.find(
      (product) =>
        product.sku.toLowerCase() === wanted || product.barcode?.toLowerCase() === wanted || product.name.toLowerCase().includes(wanted),
    ) ?? null
  );
}
