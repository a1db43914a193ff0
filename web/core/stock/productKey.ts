/** How transit records (and returns) name a product: its id, else its SKU, since demo products have no id. */
export function productKey(product: { id?: string; sku: string }): string {
  return product.id || product.sku;
}
