// @vitest-environment node
import { afterEach, describe, expect, it, vi } from 'vitest';
import { createStorefrontApi } from './createStorefrontApi';
import { memoryCartTokenStore } from './StorefrontService';
import { StorefrontServiceError } from './StorefrontServiceError';
import { productQueryString, storefrontBaseUrl, storefrontRequest } from './storefrontRequest';

const ADDRESS = { baseUrl: 'https://api.test/api/v1/', workspaceSlug: 'my shop', siteSlug: 'tools' };
const BASE = 'https://api.test/api/v1/public/my%20shop/sites/tools';

interface Sent {
  method: string;
  path: string;
  token: string | null;
  body: unknown;
  headers: Record<string, string>;
}

type Answer = { status: number; body?: unknown } | Error;

/** A fetch that answers each request from the handler and records what was sent. */
function fakeFetch(handler: (sent: Sent) => Answer) {
  const sent: Sent[] = [];
  vi.stubGlobal('fetch', async (url: string, init: RequestInit) => {
    const headers = init.headers as Record<string, string>;
    const request: Sent = {
      method: init.method ?? 'GET',
      path: url.slice(BASE.length),
      token: headers['X-Cart-Token'] ?? null,
      body: init.body === undefined ? undefined : JSON.parse(init.body as string),
      headers,
    };
    sent.push(request);
    const answer = handler(request);
    if (answer instanceof Error) throw answer;
    return new Response(answer.body === undefined ? null : JSON.stringify(answer.body), { status: answer.status });
  });
  return sent;
}

afterEach(() => {
  vi.unstubAllGlobals();
});

const cartWire = (id: string, lines: string[] = []) => ({
  id,
  currency: 'USD',
  lines: lines.map((product_id) => ({ product_id, quantity: 1, unit_price: '9.50', issues: ['price_changed', 'bogus'] })),
  item_count: lines.length,
  subtotal: '19.00',
  expires_at: '2027-01-01T00:00:00Z',
});

describe('storefront requests', () => {
  it('builds the base address from a base URL ending in /api/v1/', () => {
    expect(storefrontBaseUrl(ADDRESS)).toBe(BASE);
    expect(storefrontBaseUrl({ ...ADDRESS, baseUrl: 'https://api.test//' })).toBe(BASE);
  });

  it('sends JSON headers only with a body and no sign-in', async () => {
    const sent = fakeFetch(() => ({ status: 200, body: {} }));
    await storefrontRequest(ADDRESS, '/cart/items', { method: 'POST', body: { quantity: 1 }, cartToken: 't1' });
    await storefrontRequest(ADDRESS, '/categories');
    expect(sent[0].headers).toEqual({ Accept: 'application/json', 'Content-Type': 'application/json', 'X-Cart-Token': 't1' });
    expect(sent[1].headers).toEqual({ Accept: 'application/json' });
  });

  it.each<[string, Answer, string, string]>([
    ['a 404', { status: 404 }, 'not_found', 'Storefront not found.'],
    ['a 503', { status: 503 }, 'unavailable', 'Storefront request failed (503).'],
    ['a 500', { status: 500 }, 'unavailable', 'Storefront request failed (500).'],
    ['a 400', { status: 400 }, 'unknown', 'Storefront request failed (400).'],
    ['a 403', { status: 403 }, 'unknown', 'Storefront request failed (403).'],
    ['a failed fetch', new TypeError('connection refused'), 'unavailable', 'connection refused'],
    ['a failed fetch without message', new TypeError(''), 'unavailable', 'The storefront is unreachable right now.'],
  ])('%s raises %s', async (_, answer, kind, message) => {
    fakeFetch(() => answer);
    const failure = await storefrontRequest(ADDRESS, '/categories').catch((error: unknown) => error);
    expect(failure).toBeInstanceOf(StorefrontServiceError);
    expect(failure).toMatchObject({ kind, message, name: 'StorefrontServiceError' });
  });

  it.each([
    [{ q: '  drill ', categoryId: 'c1', sort: 'price_asc', inStockOnly: true, page: 3 }, 'category_id=c1&q=drill&sort=price_asc&in_stock=true&limit=8&offset=16'],
    [{}, 'limit=8&offset=0'],
    [{ q: '   ', page: 0, pageSize: 20 }, 'limit=20&offset=0'],
    [{ q: 'laser & level', page: 2, pageSize: 5 }, 'q=laser+%26+level&limit=5&offset=5'],
  ] as const)('queries products %j as %s', (query, expected) => {
    expect(productQueryString(query)).toBe(expected);
  });
});

describe('storefront reads', () => {
  it.each([
    [{ items: [], total: 0, limit: 0, offset: 0 }, { page: 1, pageSize: 1 }],
    [{ items: [], total: 40, limit: 8, offset: 16 }, { page: 3, pageSize: 8 }],
  ])('maps the envelope %j', async (envelope, expected) => {
    fakeFetch(() => ({ status: 200, body: envelope }));
    expect(await createStorefrontApi(ADDRESS).products({})).toMatchObject(expected);
  });

  it('reads products with their defaults and numeric texts', async () => {
    fakeFetch(() => ({ status: 200, body: { id: 'p1', sku: 'S', title: 'Drill', price: '129.90', compare_at_price: null, availability: 'low_stock' } }));
    expect(await createStorefrontApi(ADDRESS).product('p/1')).toEqual({
      id: 'p1', sku: 'S', title: 'Drill', categoryId: '', price: 129.9, compareAtPrice: null, description: '', images: [],
      availability: 'low_stock', stockCount: null, variantCount: 1, priceFrom: null, variants: [], attributes: {}, featured: false, createdAt: '',
    });
  });

  it.each([
    ['product', (api: ReturnType<typeof createStorefrontApi>) => api.product('x'), null],
    ['collection', (api: ReturnType<typeof createStorefrontApi>) => api.collection('x'), null],
    ['related', (api: ReturnType<typeof createStorefrontApi>) => api.related('x'), []],
  ])('a missing %s is an answer', async (_, read, missing) => {
    fakeFetch(() => ({ status: 404 }));
    expect(await read(createStorefrontApi(ADDRESS))).toEqual(missing);
  });

  it('fails a list read on 404 and sends nothing for stock of no ids', async () => {
    const sent = fakeFetch(() => ({ status: 404 }));
    const api = createStorefrontApi(ADDRESS);
    await expect(api.categories()).rejects.toMatchObject({ kind: 'not_found' });
    expect(await api.stock([])).toEqual([]);
    expect(sent).toHaveLength(1);
  });

  it('encodes path parameters and stock ids', async () => {
    const sent = fakeFetch(() => ({ status: 200, body: [] }));
    const api = createStorefrontApi(ADDRESS);
    await api.stock(['a,b', 'c/d']);
    await api.related('p 1', 2);
    expect(sent.map((s) => s.path)).toEqual(['/stock?ids=a%2Cb,c%2Fd', '/products/p%201/related?limit=2']);
  });
});

describe('cart token lifecycle', () => {
  /** A stand-in of the cart routes: known carts by token, products it sells. */
  function cartServer(known: Map<string, string[]>, sells = (id: string) => id !== 'ghost') {
    let next = 0;
    return fakeFetch(({ method, path, token, body }) => {
      if (method === 'POST' && path === '/cart') {
        const created = `t${++next}`;
        known.set(created, []);
        return { status: 201, body: { ...cartWire(created), token: created } };
      }
      const lines = token ? known.get(token) : undefined;
      if (!lines) return { status: 404 };
      if (method === 'GET' && path === '/cart') return { status: 200, body: cartWire(token!, lines) };
      if (method === 'POST' && path === '/cart/items') {
        const productId = (body as { product_id: string }).product_id;
        if (!sells(productId)) return { status: 404 };
        lines.push(productId);
        return { status: 200, body: cartWire(token!, lines) };
      }
      return { status: 404 };
    });
  }

  it('reads no cart and sends nothing without a token', async () => {
    const sent = cartServer(new Map());
    expect(await createStorefrontApi(ADDRESS).cart()).toBeNull();
    expect(sent).toHaveLength(0);
  });

  it('creates a cart on the first change and keeps its token', async () => {
    const tokens = memoryCartTokenStore();
    const sent = cartServer(new Map());
    const api = createStorefrontApi({ ...ADDRESS, cartTokens: tokens });
    await api.addToCart('p1');
    const cart = await api.addToCart('p2', 2);
    expect(tokens.read()).toBe('t1');
    expect(cart).toMatchObject({ id: 't1', itemCount: 2, subtotal: 19, lines: [{ productId: 'p1', unitPrice: 9.5, issues: ['price_changed'] }, {}] });
    expect(sent.map((s) => `${s.method} ${s.path} ${s.token}`)).toEqual(['POST /cart null', 'POST /cart/items t1', 'POST /cart/items t1']);
    expect(sent[2].body).toEqual({ product_id: 'p2', quantity: 2 });
  });

  it('recreates an expired cart once and resends the change', async () => {
    const tokens = memoryCartTokenStore('expired');
    const sent = cartServer(new Map());
    const cart = await createStorefrontApi({ ...ADDRESS, cartTokens: tokens }).addToCart('p1');
    expect(cart.id).toBe('t1');
    expect(tokens.read()).toBe('t1');
    expect(sent.map((s) => `${s.method} ${s.path} ${s.token}`)).toEqual([
      'POST /cart/items expired',
      'GET /cart expired',
      'POST /cart null',
      'POST /cart/items t1',
    ]);
  });

  it('keeps the cart and its token when the product is unknown', async () => {
    const known = new Map([['kept', ['p1', 'p2']]]);
    const tokens = memoryCartTokenStore('kept');
    const sent = cartServer(known);
    const api = createStorefrontApi({ ...ADDRESS, cartTokens: tokens });
    await expect(api.addToCart('ghost')).rejects.toMatchObject({ kind: 'not_found' });
    expect(tokens.read()).toBe('kept');
    expect((await api.cart())?.lines.map((l) => l.productId)).toEqual(['p1', 'p2']);
    expect(sent.filter((s) => s.method === 'POST' && s.path === '/cart')).toHaveLength(0);
  });

  it('forgets a cart the server no longer knows, then starts a fresh one', async () => {
    const tokens = memoryCartTokenStore('forgotten');
    cartServer(new Map());
    const api = createStorefrontApi({ ...ADDRESS, cartTokens: tokens });
    expect(await api.cart()).toBeNull();
    expect(tokens.read()).toBeNull();
    expect((await api.addToCart('p1')).id).toBe('t1');
  });

  it('passes on the failure of the second attempt', async () => {
    const sent = fakeFetch(({ method, path }) => (method === 'POST' && path === '/cart' ? { status: 201, body: { token: 'new' } } : { status: 404 }));
    const api = createStorefrontApi({ ...ADDRESS, cartTokens: memoryCartTokenStore('old') });
    await expect(api.setCartQuantity('p1', 3)).rejects.toMatchObject({ kind: 'not_found' });
    expect(sent.map((s) => `${s.method} ${s.path} ${s.token}`)).toEqual(['PUT /cart/items/p1 old', 'GET /cart old', 'POST /cart null', 'PUT /cart/items/p1 new']);
  });

  it('passes on other failures without touching the cart', async () => {
    const tokens = memoryCartTokenStore('t');
    const sent = fakeFetch(() => ({ status: 500 }));
    await expect(createStorefrontApi({ ...ADDRESS, cartTokens: tokens }).clearCart()).rejects.toMatchObject({ kind: 'unavailable' });
    expect(sent).toHaveLength(1);
    expect(tokens.read()).toBe('t');
  });
});
