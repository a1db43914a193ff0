import type { Product } from '../model/Product';
import type { ProductFilter } from './ProductFilter';

/** The record's own data that a search text is looked for in, the barcode included. */
function searchedTexts(product: Product): string[] {
  return [
    product.name,
    product.sku,
    product.serialNumber ?? '',
    ...(product.serialNumbers ?? []),
    product.category,
    String(product.quantity),
    product.location,
    product.status,
    product.barcode ?? '',
  ];
}

const allows = (wanted: string | undefined) => !wanted || wanted === 'All';

export function filterProducts(products: readonly Product[], filter: ProductFilter): Product[] {
  const text = (filter.query ?? '').trim().toLowerCase();
  return products.filter((product) => {
    if (text && !searchedTexts(product).some((field) => field.toLowerCase().includes(text))) return false;
    if (!allows(filter.status) && product.status !== filter.status) return false;
    if (!allows(filter.category) && product.category !== filter.category) return false;
    if (!allows(filter.location) && !product.location.startsWith(filter.location!)) return false;
    const day = product.updatedAt.slice(0, 10);
    if (filter.updatedFrom && day < filter.updatedFrom) return false;
    if (filter.updatedTo && day > filter.updatedTo) return false;
    return true;
  });
}
