import { translate } from '../../../core/i18n/translate';
import type { Product, ProductCategory } from '../../inventory/index';

/** Lines name their product by id or by SKU, so both find it. */
export function productLookup(products: readonly Product[]): (productId: string) => Product | undefined {
  const byKey = new Map<string, Product>();
  for (const product of products) {
    byKey.set(product.sku, product);
    if (product.id) byKey.set(product.id, product);
  }
  return (productId) => byKey.get(productId);
}

// The products' own text for a product without category: no category, not one named so.
const NO_CATEGORY_TEXT = 'Uncategorized';

/** A product's category: its id, else its category's name, else none. */
export function categoryKeyOf(product: Product | undefined): string | null {
  if (!product) return null;
  if (product.categoryId) return product.categoryId;
  return product.category && product.category !== NO_CATEGORY_TEXT ? product.category : null;
}

export function categoryNaming(categories: readonly ProductCategory[]): (key: string | null) => string {
  const names = new Map(categories.map((category) => [category.id, category.name]));
  return (key) => (key === null ? translate('statistics', 'uncategorized') : (names.get(key) ?? key));
}
