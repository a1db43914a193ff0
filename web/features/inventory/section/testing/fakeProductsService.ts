import { vi } from 'vitest';
import type { ProductSearchQuery, ProductsService } from '../../api/ProductsService';
import type { Product } from '../../model/Product';
import type { ProductCategory } from '../../model/ProductCategory';

export const product = (sku: string, fields: Partial<Product> = {}): Product => ({
  id: `id-${sku}`,
  sku,
  name: `Product ${sku}`,
  category: 'Tools',
  quantity: 5,
  location: '',
  status: 'In stock',
  updatedAt: '2024-03-01',
  taxable: true,
  ...fields,
});

/** Pages through a fixed list; the other operations are spies the tests set up as they need. */
export function fakeProductsService(products: Product[], categories: ProductCategory[] = []) {
  const search = vi.fn(async (query: ProductSearchQuery) => {
    const start = (query.page - 1) * query.pageSize;
    return { items: products.slice(start, start + query.pageSize), total: products.length };
  });
  const service = {
    search,
    summary: vi.fn(async () => ({ total: products.length, inStock: products.length, lowStock: 0, outOfStock: 0, totalUnits: 10, totalValue: 100 })),
    listCategories: vi.fn(async () => categories),
    getBySku: vi.fn(async (sku: string): Promise<Product | null> => products.find((entry) => entry.sku === sku) ?? null),
    delete: vi.fn(async () => undefined),
    listSerials: vi.fn(async () => []),
    createCategory: vi.fn(async (name: string) => ({ id: 'new', name })),
    renameCategory: vi.fn(async (id: string, name: string) => ({ id, name })),
    deleteCategory: vi.fn(async () => undefined),
  };
  return { ...service, service: service as unknown as ProductsService };
}
