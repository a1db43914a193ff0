import { apiGet } from '../../../core/api/apiMethods';
import { API_ENDPOINTS } from '../../../core/api/endpoints';
import { unwrapList } from '../../../core/api/unwrapList';
import type { CatalogCategory, CatalogProduct } from '../model/catalog';
import type { CatalogSource } from './CatalogSource';

interface WireProduct {
  id: string;
  sku: string;
  status?: string;
  sales_description?: string | null;
  category_id?: string | null;
  price?: unknown;
}

interface WireCategory {
  id: string;
  name: string;
  image_url?: string | null;
}

const TITLE_MAX = 80;
const byText = (a: string, b: string) => a.localeCompare(b);
const isActive = (product: WireProduct) => product.status === 'ACTIVE';

/** The first line of the sales description, else the SKU. */
export function catalogTitle(product: Pick<WireProduct, 'sku' | 'sales_description'>): string {
  const firstLine = (product.sales_description ?? '').trim().split(/\r?\n/)[0]?.trim() ?? '';
  return firstLine ? firstLine.slice(0, TITLE_MAX) : product.sku;
}

const readProducts = async () => unwrapList<WireProduct>(await apiGet(API_ENDPOINTS.products.list));

export function createCatalogSourceApi(): CatalogSource {
  return {
    mode: 'api',
    async categories() {
      const [categories, products] = await Promise.all([
        apiGet(API_ENDPOINTS.productCategories.list).then((answer) => unwrapList<WireCategory>(answer)),
        readProducts(),
      ]);
      const active = products.filter(isActive);
      return categories
        .map(
          (category): CatalogCategory => ({
            id: category.id,
            name: category.name,
            imageUrl: category.image_url ?? null,
            productCount: active.filter((product) => product.category_id === category.id).length,
          }),
        )
        .sort((a, b) => byText(a.name, b.name));
    },
    async products() {
      return (await readProducts())
        .filter(isActive)
        .map(
          (product): CatalogProduct => ({
            id: product.id,
            title: catalogTitle(product),
            sku: product.sku,
            categoryId: product.category_id ?? null,
            price: Number(product.price),
            imageUrl: null,
          }),
        )
        .sort((a, b) => byText(a.title, b.title));
    },
  };
}
