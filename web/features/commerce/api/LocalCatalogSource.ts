import { COMMERCE_DEMO_PRODUCTS, demoCategoryId } from '../demo/demoCatalogue';
import type { CatalogCategory, CatalogProduct } from '../model/catalog';
import type { CatalogSource } from './CatalogSource';
import { realDelay, type LocalDelay } from '../../../core/service/localDelay';

const LATENCY_MS = 80;

export const demoCatalogProducts = (): CatalogProduct[] =>
  COMMERCE_DEMO_PRODUCTS.map((product) => ({
    id: product.id,
    title: product.title,
    sku: product.id,
    categoryId: demoCategoryId(product.category),
    price: product.price,
    imageUrl: product.image,
  }));

export function demoCatalogCategories(): CatalogCategory[] {
  const names = [...new Set(COMMERCE_DEMO_PRODUCTS.map((product) => product.category))].sort();
  return names.map((name) => {
    const inCategory = COMMERCE_DEMO_PRODUCTS.filter((product) => product.category === name);
    return { id: demoCategoryId(name), name, imageUrl: inCategory[0]?.image ?? null, productCount: inCategory.length };
  });
}

/** The demo catalogue as the catalogue source, in catalogue order. */
export function createLocalCatalogSource(delay: LocalDelay = realDelay): CatalogSource {
  return {
    mode: 'demo',
    async categories() {
      await delay(LATENCY_MS);
      return demoCatalogCategories();
    },
    async products() {
      await delay(LATENCY_MS);
      return demoCatalogProducts().sort((a, b) => a.title.localeCompare(b.title));
    },
  };
}
