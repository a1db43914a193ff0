import type { ProductImageEntry } from '../api/ProductsService';
import type { Product } from '../model/Product';

/** The images a product opens with in the drawer, primary first. */
export function productImageList(product?: Product): ProductImageEntry[] {
  if (product?.imageUrls?.length) return product.imageUrls.map((url) => ({ url }));
  return product?.imageUrl ? [{ url: product.imageUrl }] : [];
}
