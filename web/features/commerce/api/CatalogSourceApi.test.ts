// @vitest-environment node
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { apiGet } from '../../../core/api/apiMethods';
import { catalogTitle, createCatalogSourceApi } from './CatalogSourceApi';

vi.mock('../../../core/api/apiMethods', () => ({ apiGet: vi.fn() }));

const products = [
  { id: 'p1', sku: 'SKU-B', status: 'ACTIVE', sales_description: '  Zinc hinge\nsecond line', category_id: 'c1', price: '4.50' },
  { id: 'p2', sku: 'SKU-A', status: 'ACTIVE', sales_description: '   ', category_id: 'c1', price: 12 },
  { id: 'p3', sku: 'SKU-C', status: 'ARCHIVED', sales_description: 'Brass hinge', category_id: 'c2', price: '3.00' },
  { id: 'p4', sku: 'SKU-D', status: 'ACTIVE', category_id: null, price: '1.00' },
];
const categories = { items: [{ id: 'c2', name: 'Hinges' }, { id: 'c1', name: 'Fasteners', image_url: 'https://img/c1.png' }] };

beforeEach(() => {
  vi.mocked(apiGet).mockImplementation(async (path: string) => (path.endsWith('/categories') ? categories : { items: products, total: 4 }));
});

describe('catalogue source over REST', () => {
  it.each([
    [{ sku: 'S1', sales_description: 'First line\r\nSecond' }, 'First line'],
    [{ sku: 'S1', sales_description: `  ${'x'.repeat(90)}  ` }, 'x'.repeat(80)],
    [{ sku: 'S1', sales_description: '\n\nLate line' }, 'Late line'],
    [{ sku: 'S1', sales_description: null }, 'S1'],
    [{ sku: 'S1' }, 'S1'],
  ])('titles %j as %j', (product, title) => {
    expect(catalogTitle(product)).toBe(title);
  });

  it('lists active products by title, read without query', async () => {
    const listed = await createCatalogSourceApi().products();
    expect(listed).toEqual([
      { id: 'p2', title: 'SKU-A', sku: 'SKU-A', categoryId: 'c1', price: 12, imageUrl: null },
      { id: 'p4', title: 'SKU-D', sku: 'SKU-D', categoryId: null, price: 1, imageUrl: null },
      { id: 'p1', title: 'Zinc hinge', sku: 'SKU-B', categoryId: 'c1', price: 4.5, imageUrl: null },
    ]);
    expect(apiGet).toHaveBeenCalledWith('/api/v1/products');
  });

  it('counts only active products per category, sorted by name', async () => {
    expect(await createCatalogSourceApi().categories()).toEqual([
      { id: 'c1', name: 'Fasteners', imageUrl: 'https://img/c1.png', productCount: 2 },
      { id: 'c2', name: 'Hinges', imageUrl: null, productCount: 0 },
    ]);
  });
});
