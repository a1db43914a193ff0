import type { StorefrontProduct, StorefrontVariant } from '../../api/StorefrontService';

/** The variant chosen on the page: the one picked, else the product's own entry among its variants. */
export const selectedVariantOf = (product: StorefrontProduct, selectedId: string): StorefrontVariant | null =>
  product.variants.find((variant) => variant.id === (selectedId || product.id)) ?? null;

/** The product as the chosen variant shows it; a variant without images shows the product's. */
export function shownProduct(product: StorefrontProduct, variant: StorefrontVariant | null): StorefrontProduct {
  if (!variant) return product;
  return {
    ...product,
    id: variant.id,
    sku: variant.sku,
    price: variant.price,
    compareAtPrice: variant.compareAtPrice,
    availability: variant.availability,
    stockCount: variant.stockCount,
    images: variant.images.length ? variant.images : product.images,
  };
}
