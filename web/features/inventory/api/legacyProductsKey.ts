export function legacyProductsKey(storeId: string): string {
  return `qmh_inventory_products_${storeId}`;
}
