import type { Product } from '../model/Product';

/** Only characters every file system and download header takes unchanged. */
export function productSheetFileName(product: Pick<Product, 'sku'>): string {
  return `${product.sku.replace(/[^A-Za-z0-9_-]+/g, '-')}-product.pdf`;
}
