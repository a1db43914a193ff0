// @vitest-environment node
import { afterEach, describe, expect, it, vi } from 'vitest';
import { APIClientError } from '../../../core/api/APIClientError';
import { fakeApiSession, type CallAnswer as Route, type RecordedCall as Call } from '../../../core/session/testing/fakeApiSession';
import type { Product } from '../model/Product';
import type { ProductDto } from '../model/ProductDto';
import { ProductError, type ProductErrorCode } from './ProductError';
import { ProductsApi } from './ProductsApi';

const dto = (over: ProductDto = {}): ProductDto => ({
  id: 'p-1',
  row_version: 4,
  sku: 'QMH-1042',
  name: 'Drill',
  sales_description: 'Drill',
  category_name: 'Power tools',
  quantity: 12,
  reorder_point: 2,
  stock_by_location: [
    { location_id: 'L1', quantity: 5, bin_location: 'A-1' },
    { location_id: 'L2', quantity: 7, bin_location: 'B-2' },
  ],
  ...over,
});

const CATEGORIES = [
  { id: 'c-1', name: 'Power tools', product_count: 3 },
  { id: 'c-2', name: 'Safety' },
];

/** The usual answers: categories, one product by SKU or id, and the written product echoed. */
const standard: Route = (call) => {
  if (call.path === '/api/v1/categories') return CATEGORIES;
  if (call.path === '/api/v1/products' && call.method === 'GET') return { items: [dto()], total: 1 };
  if (call.method === 'PUT' || call.method === 'POST') return dto();
  return dto();
};

afterEach(() => {
  vi.unstubAllGlobals();
  vi.unstubAllEnvs();
});

describe('ProductsApi requests', () => {
  it.each<{ title: string; locationId?: string; run: (api: ProductsApi) => Promise<unknown>; sent: Partial<Call> }>([
    {
      title: 'list pages carry limit, offset and the location',
      locationId: 'L1',
      run: (api) => api.list(),
      sent: { path: '/api/v1/products', query: [['limit', '200'], ['offset', '0'], ['location_id', 'L1']] },
    },
    { title: 'a store without API location sends no location', run: (api) => api.list(), sent: { query: [['limit', '200'], ['offset', '0']] } },
    { title: 'summary of the location', locationId: 'L1', run: (api) => api.summary(), sent: { path: '/api/v1/products/summary', query: [['location_id', 'L1']] } },
    { title: 'summary of the workspace', run: (api) => api.summary(), sent: { path: '/api/v1/products/summary', query: [] } },
    {
      title: 'the SKU lookup asks for that exact SKU, never the location',
      locationId: 'L1',
      run: (api) => api.getBySku('QMH 1042&x=1'),
      sent: { path: '/api/v1/products', query: [['limit', '1'], ['offset', '0'], ['sku', 'QMH 1042&x=1']] },
    },
    {
      title: 'receive units with the trimmed note and the location',
      locationId: 'L1',
      run: (api) => api.receiveUnits({ id: 'p-1' } as Product, 3, '  from supplier '),
      sent: { path: '/api/v1/products/p-1/receive', method: 'POST', body: { quantity: 3, location_id: 'L1', note: 'from supplier' } },
    },
    {
      title: 'receive units without a blank note',
      run: (api) => api.receiveUnits({ id: 'p-1' } as Product, 3, '   '),
      sent: { path: '/api/v1/products/p-1/receive', body: { quantity: 3 } },
    },
    {
      title: 'generate serials',
      run: (api) => api.generateSerials({ id: 'p-1' } as Product, 2),
      sent: { path: '/api/v1/products/p-1/serials/generate', method: 'POST', body: { count: 2 } },
    },
    {
      title: 'retire a serial: the id is one path segment',
      run: (api) => api.retireSerial({ id: 'p-1' } as Product, 's/1?x'),
      sent: { path: '/api/v1/products/p-1/serials/s%2F1%3Fx', query: [], method: 'DELETE' },
    },
    {
      title: 'rename a category with its trimmed name',
      run: (api) => api.renameCategory('c-1', '  Tools '),
      sent: { path: '/api/v1/categories/c-1', method: 'PUT', body: { name: 'Tools' } },
    },
  ])('$title', async ({ locationId, run, sent }) => {
    const { session, calls } = fakeApiSession((call) => (call.path.includes('serials') ? [] : standard(call)));
    await run(new ProductsApi(session, locationId));
    expect(calls.at(-1)).toMatchObject(sent);
  });

  it('lists 450 products in three requests of 200, 200 and 50', async () => {
    const { session, calls } = fakeApiSession((call) => {
      const offset = Number(new Map(call.query).get('offset'));
      const count = Math.max(0, Math.min(200, 450 - offset));
      return { items: Array.from({ length: count }, (_, i) => dto({ id: `p-${offset + i}`, sku: `S-${offset + i}` })), total: 450 };
    });
    const products = await new ProductsApi(session, 'L1').list();
    expect(products).toHaveLength(450);
    expect(calls.map((call) => new Map(call.query).get('offset'))).toEqual(['0', '200', '400']);
    expect(products[0]).toMatchObject({ quantity: 5, location: 'A-1', totalQuantity: 12, status: 'In stock' });
  });

  it('reads a catalogue of more than 10,000 products to its end', async () => {
    const { session, calls } = fakeApiSession((call) => {
      const offset = Number(new Map(call.query).get('offset'));
      const count = Math.max(0, Math.min(200, 10_050 - offset));
      return { items: Array.from({ length: count }, (_, i) => dto({ id: `p-${offset + i}`, sku: `S-${offset + i}` })), total: 10_050 };
    });
    const products = await new ProductsApi(session).list();
    expect(products).toHaveLength(10_050);
    expect(products.at(-1)?.sku).toBe('S-10049');
    expect(calls).toHaveLength(51);
  });

  it('asks the pages after the first four at a time', async () => {
    let inFlight = 0;
    let most = 0;
    const { session } = fakeApiSession(async (call) => {
      most = Math.max(most, ++inFlight);
      await new Promise((resolve) => setTimeout(resolve, 1));
      inFlight -= 1;
      const offset = Number(new Map(call.query).get('offset'));
      const count = Math.max(0, Math.min(200, 2_050 - offset));
      return { items: Array.from({ length: count }, (_, i) => dto({ id: `p-${offset + i}`, sku: `S-${offset + i}` })), total: 2_050 };
    });
    const products = await new ProductsApi(session).list();
    expect(products.map((product) => product.sku)).toEqual(Array.from({ length: 2_050 }, (_, i) => `S-${i}`));
    expect(most).toBe(4);
  });

  it.each<{ title: string; route: Route; requests: number; products: number }>([
    { title: 'an answer without total: at an empty page', route: (call) => ({ items: new Map(call.query).get('offset') === '0' ? [dto()] : [] }), requests: 2, products: 1 },
    { title: 'a server that ignores the offset: at the first page with nothing new', route: () => ({ items: [dto()] }), requests: 2, products: 1 },
    { title: 'a total larger than the catalogue: at an empty page', route: (call) => ({ items: new Map(call.query).get('offset') === '0' ? [dto()] : [], total: 5 }), requests: 2, products: 1 },
  ])('the read ends on $title', async ({ route, requests, products }) => {
    const { session, calls } = fakeApiSession(route);
    expect(await new ProductsApi(session).list()).toHaveLength(products);
    expect(calls).toHaveLength(requests);
  });

  it('search sends its parameters in order and the first 200 SKUs', async () => {
    const { session, calls } = fakeApiSession(() => ({ items: [dto()], total: 31 }));
    const skus = Array.from({ length: 250 }, (_, i) => `S-${i}`);
    const page = await new ProductsApi(session, 'L2').search({
      query: '  drill  ',
      status: 'Low stock',
      categoryId: 'c-1',
      location: 'ignored',
      updatedFrom: '2026-09-25',
      updatedTo: '2026-09-25',
      sort: 'cost_asc',
      skus,
      page: 3,
      pageSize: 25,
    });
    expect(page.total).toBe(31);
    expect(page.items[0]).toMatchObject({ quantity: 7, location: 'B-2' });
    const query = calls[0].query;
    expect(query.slice(0, 8)).toEqual([
      ['limit', '25'],
      ['offset', '50'],
      ['sort', 'cost_asc'],
      ['q', 'drill'],
      ['category_id', 'c-1'],
      ['stock', 'low_stock'],
      ['updated_from', '2026-09-25T00:00:00.000Z'],
      ['updated_to', '2026-09-25T23:59:59.999Z'],
    ]);
    expect(query.filter(([name]) => name === 'sku').map(([, value]) => value)).toEqual(skus.slice(0, 200));
    expect(query.at(-1)).toEqual(['location_id', 'L2']);
  });

  it('search covers whole local days in another time zone', async () => {
    const zone = process.env.TZ;
    process.env.TZ = 'America/New_York';
    try {
      const { session, calls } = fakeApiSession(() => ({ items: [], total: 0 }));
      await new ProductsApi(session).search({ updatedFrom: '2026-09-25', updatedTo: '2026-09-25', page: 0, pageSize: 10 });
      expect(calls[0].query).toEqual([
        ['limit', '10'],
        ['offset', '0'],
        ['sort', 'name'],
        ['updated_from', '2026-09-25T04:00:00.000Z'],
        ['updated_to', '2026-09-26T03:59:59.999Z'],
      ]);
    } finally {
      process.env.TZ = zone;
    }
  });

  it('search with an empty SKU list answers nothing without a request', async () => {
    const { session, calls } = fakeApiSession(standard);
    expect(await new ProductsApi(session).search({ skus: [], page: 1, pageSize: 10 })).toEqual({ items: [], total: 0 });
    expect(calls).toEqual([]);
  });

  it.each<{ value: number | string | undefined; read: number }>([
    { value: 1234.5, read: 1234.5 },
    { value: '98.10', read: 98.1 },
    { value: 'n/a', read: 0 },
    { value: undefined, read: 0 },
  ])('summary value $value reads as $read', async ({ value, read }) => {
    const { session } = fakeApiSession(() => ({ total: 3, in_stock: 1, low_stock: 1, out_of_stock: 1, total_units: 9, total_value: value }));
    expect(await new ProductsApi(session).summary()).toEqual({ total: 3, inStock: 1, lowStock: 1, outOfStock: 1, totalUnits: 9, totalValue: read });
  });
});

describe('ProductsApi writes', () => {
  const loaded: Product = {
    id: 'p-1',
    rowVersion: 4,
    sku: 'QMH-1042',
    name: 'Drill',
    category: ' power TOOLS ',
    quantity: 5,
    totalQuantity: 12,
    stockByLocation: { L1: 5, L2: 7 },
    location: 'A-1',
    status: 'In stock',
    updatedAt: '',
    taxable: true,
  };

  it('an edit at one location changes only its share and names the version it was read at', async () => {
    const { session, calls } = fakeApiSession(standard);
    await new ProductsApi(session, 'L1').update('QMH-1042', { ...loaded, quantity: 8 });
    const put = calls.find((call) => call.method === 'PUT')!;
    expect(put.path).toBe('/api/v1/products/p-1');
    expect(put.body).toMatchObject({ quantity: 15, location_id: 'L1', row_version: 4, category_id: 'c-1' });
  });

  it('an edit from the drawer (no id, total or version) is completed from the product as the service holds it', async () => {
    const { session, calls } = fakeApiSession(standard);
    const fromDrawer: Product = { sku: 'QMH-1042', name: 'Drill', category: 'Safety', quantity: 2, location: 'A-1', status: 'Low stock', updatedAt: '2026-09-25', taxable: true };
    await new ProductsApi(session, 'L2').update('QMH-1042', fromDrawer);
    expect(calls[0]).toMatchObject({ path: '/api/v1/products', query: [['limit', '1'], ['offset', '0'], ['sku', 'QMH-1042']] });
    const put = calls.find((call) => call.method === 'PUT')!;
    // 12 in all, 7 of them here: the other location keeps its 5.
    expect(put.body).toMatchObject({ quantity: 7, location_id: 'L2', row_version: 4, category_id: 'c-2' });
  });

  it('a product with an id but without stock is read by id first', async () => {
    const { session, calls } = fakeApiSession(standard);
    await new ProductsApi(session, 'L1').update('QMH-1042', { ...loaded, totalQuantity: undefined, rowVersion: undefined, quantity: 1 });
    expect(calls[0]).toMatchObject({ path: '/api/v1/products/p-1', method: 'GET' });
    expect(calls.find((call) => call.method === 'PUT')!.body).toMatchObject({ quantity: 8, row_version: 4 });
  });

  it('without an API location the quantity is the total', async () => {
    const { session, calls } = fakeApiSession(standard);
    await new ProductsApi(session).update('QMH-1042', { ...loaded, quantity: 3 });
    const body = calls.find((call) => call.method === 'PUT')!.body as Record<string, unknown>;
    expect(body.quantity).toBe(3);
    expect(body).not.toHaveProperty('location_id');
  });

  it('deletes a short SKU that 210 longer SKUs contain', async () => {
    const catalogue = [
      ...Array.from({ length: 210 }, (_, i) => dto({ id: `p-${1000 + i}`, sku: `ACC-${1000 + i}`, name: `Accessory ${1000 + i}` })),
      dto({ id: 'p-target', sku: 'ACC-1', name: 'Zzz Target Item' }),
    ];
    // The stand-in's two lookups: the text search in name order, the SKU filter by equality.
    const { session, calls } = fakeApiSession((call) => {
      if (call.method === 'DELETE') return null;
      const query = new Map(call.query);
      const text = query.get('q');
      const skus = call.query.filter(([name]) => name === 'sku').map(([, value]) => value);
      const matches = catalogue.filter((item) => (!text || item.sku!.includes(text)) && (skus.length === 0 || skus.includes(item.sku!)));
      return { items: matches.slice(0, Number(query.get('limit'))), total: matches.length };
    });
    await new ProductsApi(session).delete('ACC-1');
    expect(calls.at(-1)).toMatchObject({ method: 'DELETE', path: '/api/v1/products/p-target' });
  });

  it('an answer without that exact SKU finds nothing', async () => {
    const { session } = fakeApiSession(() => ({ items: [dto({ sku: 'QMH-10421' }), dto({ sku: 'qmh-1042' })], total: 2 }));
    const api = new ProductsApi(session);
    await expect(api.requireId('QMH-1042')).rejects.toMatchObject({ code: 'NOT_FOUND', message: 'No product with SKU QMH-1042' });
    await expect(api.delete('QMH-1042')).rejects.toBeInstanceOf(ProductError);
    expect(await api.getBySku('QMH-1042')).toBeNull();
  });

  it('create sends the target location and answers it, read for that location', async () => {
    const { session, calls } = fakeApiSession(standard);
    const created = await new ProductsApi(session, 'L1').create({ ...loaded, id: undefined, locationId: 'L2' });
    expect(calls.at(-1)!.body).toMatchObject({ location_id: 'L2', category_id: 'c-1' });
    expect(created).toMatchObject({ locationId: 'L2', quantity: 7, location: 'B-2' });
  });

  it('two saves at once read the category list once; a change clears it', async () => {
    const { session, calls } = fakeApiSession(standard);
    const api = new ProductsApi(session);
    await Promise.all([api.create({ ...loaded, id: undefined }), api.create({ ...loaded, id: undefined, sku: 'B' })]);
    expect(calls.filter((call) => call.path === '/api/v1/categories')).toHaveLength(1);
    await api.createCategory(' New ');
    await api.listCategories();
    expect(calls.filter((call) => call.path === '/api/v1/categories' && call.method === 'GET')).toHaveLength(2);
  });

  it('an unknown category name saves without category, none is created', async () => {
    const { session, calls } = fakeApiSession(standard);
    await new ProductsApi(session).create({ ...loaded, id: undefined, category: 'Garden' });
    expect(calls.at(-1)!.body).toMatchObject({ category_id: null });
    expect(calls.filter((call) => call.method === 'POST' && call.path === '/api/v1/categories')).toEqual([]);
  });

  it('a failed category read is reported, cleared, and tried again next time', async () => {
    let fail = true;
    const { session, calls } = fakeApiSession((call) => {
      if (call.path === '/api/v1/categories' && fail) throw new APIClientError('Service down', 503, 'unavailable');
      return standard(call);
    });
    const api = new ProductsApi(session);
    await expect(api.create({ ...loaded, id: undefined })).rejects.toMatchObject({
      code: 'UNAVAILABLE',
      message: "Could not read this workspace's categories (The service couldn’t complete the request. Please try again.).",
    });
    fail = false;
    await api.create({ ...loaded, id: undefined });
    expect(calls.filter((call) => call.path === '/api/v1/categories')).toHaveLength(2);
    expect(await api.listCategories()).toEqual([
      { id: 'c-1', name: 'Power tools', productCount: 3 },
      { id: 'c-2', name: 'Safety', productCount: 0 },
    ]);
  });

  it('intake posts the stock, then reads the received product', async () => {
    const { session, calls } = fakeApiSession((call) => (call.path === '/api/v1/inventory/intake' ? { inventory_id: 'p-9' } : dto({ id: 'p-9' })));
    const received = await new ProductsApi(session, 'L1').receive({ upc: '012345678905', sku: 'QMH-2000', condition: 'NEW', price: 5, quantity: 2, conditionNotes: 'boxed' });
    expect(calls[0].body).toEqual({ upc: '012345678905', sku: 'QMH-2000', condition: 'NEW', price: 5, quantity: 2, location_id: 'L1', condition_notes: 'boxed' });
    expect(Object.keys(calls[0].body as object)).toEqual(['upc', 'sku', 'condition', 'price', 'quantity', 'location_id', 'condition_notes']);
    expect(calls[1]).toMatchObject({ path: '/api/v1/products/p-9', method: 'GET' });
    expect(received.id).toBe('p-9');
  });
});

describe('ProductsApi images', () => {
  const product = { id: 'p-1', sku: 'QMH-1042', imageUrl: 'https://cdn.example/old', imageUrls: ['https://cdn.example/old', 'https://cdn.example/older'] } as Product;
  const image = (bytes: number, type = 'image/png') => new Blob([new Uint8Array(bytes)], { type });

  function storage(status: number | Error) {
    const put = vi.fn(async (_url: string, _init: RequestInit) => {
      if (status instanceof Error) throw status;
      return new Response(null, { status });
    });
    vi.stubGlobal('fetch', put);
    return put;
  }

  /** Each upload address names the announced size, so the kept URLs show which file went where. */
  const uploads: Route = (call) => {
    if (!call.path.endsWith('/upload-url')) return standard(call);
    const size = (call.body as { content_length: number }).content_length;
    return { upload_url: 'https://store.example/u', s3_key: `k-${size}`, public_url: `https://cdn.example/${size}` };
  };

  it('an upload goes straight to storage with only its type, then is registered', async () => {
    const put = storage(200);
    const { session, calls } = fakeApiSession(uploads);
    const url = await new ProductsApi(session).putOneImage('p-1', image(100), true);
    expect(url).toBe('https://cdn.example/100');
    expect(calls[0]).toMatchObject({ path: '/api/v1/products/p-1/upload-url', method: 'POST', body: { content_type: 'image/png', content_length: 100 } });
    const [address, init] = put.mock.calls[0];
    expect(address).toBe('https://store.example/u');
    expect(init).toMatchObject({ method: 'PUT', headers: { 'Content-Type': 'image/png' } });
    expect(calls[1]).toMatchObject({ path: '/api/v1/products/p-1/images', method: 'POST', body: { s3_key: 'k-100', public_url: 'https://cdn.example/100', is_primary: true } });
  });

  it.each<{ title: string; status: number | Error; message: string }>([
    { title: 'a refused storage PUT', status: 403, message: 'The image could not be uploaded (403).' },
    { title: 'a storage PUT without answer', status: new TypeError('fetch failed'), message: 'The image could not be uploaded (0).' },
  ])('$title', async ({ status, message }) => {
    storage(status);
    const { session, calls } = fakeApiSession(uploads);
    await expect(new ProductsApi(session).uploadImage(product, image(100))).rejects.toMatchObject({ code: 'UNAVAILABLE', message });
    expect(calls.filter((call) => call.path.endsWith('/images'))).toEqual([]);
  });

  it('a GIF is refused before anything is sent', async () => {
    const put = storage(200);
    const { session, calls } = fakeApiSession(uploads);
    await expect(new ProductsApi(session).uploadImages(product, [image(10, 'image/gif')])).rejects.toMatchObject({
      code: 'VALIDATION',
      message: 'Images must be JPEG, PNG or WebP.',
    });
    expect(calls).toEqual([]);
    expect(put).not.toHaveBeenCalled();
  });

  it('saving slots uploads new files one after another and keeps the URLs in slot order', async () => {
    storage(200);
    const { session, calls } = fakeApiSession(uploads);
    await new ProductsApi(session).saveImages(product, [
      { url: 'https://cdn.example/old' },
      { url: 'blob:new', file: image(7) },
      { url: 'https://cdn.example/older' },
      { url: 'blob:new2', file: image(9) },
    ]);
    expect(calls.filter((call) => call.path.endsWith('/images') && call.method === 'POST').map((call) => (call.body as { is_primary: boolean }).is_primary)).toEqual([false, false]);
    expect(calls.at(-1)).toMatchObject({
      method: 'PUT',
      path: '/api/v1/products/p-1/images',
      body: { keep: ['https://cdn.example/old', 'https://cdn.example/7', 'https://cdn.example/older', 'https://cdn.example/9'] },
    });
  });

  it.each<{ title: string; answer: number; keep?: string[]; message?: string }>([
    { title: 'is fetched and uploaded beside a chosen file', answer: 200, keep: ['https://cdn.example/5', 'https://cdn.example/7'] },
    { title: 'that cannot be fetched fails the images and keeps nothing', answer: 404, message: 'The image could not be uploaded (404).' },
  ])('a catalogue picture on a new product $title', async ({ answer, keep, message }) => {
    vi.stubGlobal(
      'fetch',
      vi.fn(async (url: string) => (url.startsWith('https://catalog.example/') ? new Response(new Uint8Array(5), { status: answer, headers: { 'Content-Type': 'image/png' } }) : new Response(null, { status: 200 }))),
    );
    const { session, calls } = fakeApiSession(uploads);
    const saving = new ProductsApi(session).saveImages({ id: 'p-1', sku: 'QMH-1042' } as Product, [{ url: 'https://catalog.example/drill.png' }, { url: 'blob:new', file: image(7) }]);
    if (message) {
      await expect(saving).rejects.toMatchObject({ code: 'UNAVAILABLE', message });
      expect(calls.filter((call) => call.method === 'PUT')).toEqual([]);
      return;
    }
    await saving;
    expect(calls.at(-1)).toMatchObject({ method: 'PUT', path: '/api/v1/products/p-1/images', body: { keep } });
  });

  it('several files: the first is the primary, then the product is read again', async () => {
    storage(200);
    const { session, calls } = fakeApiSession(uploads);
    await new ProductsApi(session).uploadImages(product, [image(1), image(2)]);
    expect(calls.filter((call) => call.method === 'POST' && call.path.endsWith('/images')).map((call) => (call.body as { is_primary: boolean }).is_primary)).toEqual([true, false]);
    expect(calls.at(-1)).toMatchObject({ method: 'GET', path: '/api/v1/products/p-1' });
  });
});

describe('ProductsApi failures', () => {
  it.each<{ title: string; failure: unknown; code: ProductErrorCode; message: string }>([
    { title: '404', failure: new APIClientError('Product not found.', 404, 'not_found'), code: 'NOT_FOUND', message: 'That record no longer exists.' },
    {
      title: '409 concurrency conflict',
      failure: new APIClientError('This record was changed since you opened it.', 409, 'concurrency_conflict'),
      code: 'CONFLICT',
      message: 'This record changed since you opened it. Reload it and try again.',
    },
    { title: '409 of another kind, in the shared words', failure: new APIClientError('That name is taken.', 409, 'slug_taken'), code: 'CONFLICT', message: 'That conflicts with a record that already exists.' },
    {
      title: '409 of a taken SKU names it in the suite language',
      failure: new APIClientError('sku taken', 409, 'sku_taken', { sku: 'QMH-1' }),
      code: 'CONFLICT',
      message: 'Another product already uses the SKU QMH-1.',
    },
    { title: '409 of a taken category name', failure: new APIClientError('taken', 409, 'category_taken', { name: 'Tools' }), code: 'CONFLICT', message: 'That category already exists.' },
    {
      title: '409 of a category in use',
      failure: new APIClientError('in use', 409, 'category_in_use', { product_count: 2 }),
      code: 'CONFLICT',
      message: 'This category is assigned to products and cannot be deleted.',
    },
    { title: '409 of the fallback category', failure: new APIClientError('protected', 409, 'category_protected'), code: 'CONFLICT', message: 'The fallback category cannot be deleted.' },
    { title: '422', failure: new APIClientError('price: must be 0 or more.', 422, 'validation_error', { field: 'price' }), code: 'VALIDATION', message: 'Some of the values were not accepted. Check them and try again.' },
    { title: '400', failure: new APIClientError('The request body must be a JSON object.', 400, 'invalid_json'), code: 'VALIDATION', message: 'Some of the values were not accepted. Check them and try again.' },
    { title: '403', failure: new APIClientError('Your role does not allow this.', 403, 'forbidden'), code: 'UNAVAILABLE', message: 'Your role doesn’t allow this.' },
    { title: '500', failure: new APIClientError('HTTP 500', 500), code: 'UNAVAILABLE', message: 'The service couldn’t complete the request. Please try again.' },
    { title: 'a time-out', failure: new APIClientError('The request timed out after 30s.', 0, 'TIMEOUT'), code: 'UNAVAILABLE', message: 'Products service is unreachable.' },
    { title: 'a network failure', failure: new TypeError('fetch failed'), code: 'UNAVAILABLE', message: 'Products service is unreachable.' },
  ])('$title becomes $code', async ({ failure, code, message }) => {
    const { session } = fakeApiSession(() => {
      throw failure;
    });
    const caught = await new ProductsApi(session).update('QMH-1042', { id: 'p-1', rowVersion: 2, totalQuantity: 1 } as Product).catch((e: unknown) => e);
    expect(caught).toBeInstanceOf(ProductError);
    expect(caught).toMatchObject({ name: 'ProductError', code, message });
  });

  it('keeps the details of a validation failure for the form', async () => {
    const { session } = fakeApiSession(() => {
      throw new APIClientError('sku: must not be blank.', 422, 'validation_error', { field: 'sku' });
    });
    await expect(new ProductsApi(session).summary()).rejects.toMatchObject({ code: 'VALIDATION', details: { field: 'sku' } });
  });
});
