import { isStorefrontNotFound } from './StorefrontServiceError';
import {
  type CartTokenStore,
  memoryCartTokenStore,
  type StorefrontCart,
  type StorefrontService,
} from './StorefrontService';
import { type StorefrontAddress, type StorefrontRequestOptions, pageQuery, productQueryString, storefrontRequest } from './storefrontRequest';
import { cartFromWire, categoryFromWire, collectionFromWire, pageFromWire, productFromWire, stockEntryFromWire } from './storefrontWire';
import { isObject, listOf } from '../model/raw';

export interface StorefrontApiOptions extends StorefrontAddress {
  cartTokens?: CartTokenStore;
}

type Wire = Record<string, unknown>;

const asObject = (value: unknown): Wire => (isObject(value) ? value : {});
const asObjects = (value: unknown): Wire[] => listOf(value).filter(isObject);
const enc = encodeURIComponent;

/** A single read whose 404 is an answer, not a failure. */
async function orWhenMissing<T>(read: Promise<T>, missing: T): Promise<T> {
  try {
    return await read;
  } catch (error) {
    if (isStorefrontNotFound(error)) return missing;
    throw error;
  }
}

export function createStorefrontApi({ cartTokens = memoryCartTokenStore(), ...address }: StorefrontApiOptions): StorefrontService {
  const request = (path: string, options?: StorefrontRequestOptions) => storefrontRequest(address, path, options);
  const categories = async () => asObjects(await request('/categories')).map(categoryFromWire);

  async function readCart(token: string): Promise<StorefrontCart | null> {
    const wire = await orWhenMissing(request('/cart', { cartToken: token }), null);
    return wire === null ? null : cartFromWire(asObject(wire));
  }

  async function newCartToken(): Promise<string | null> {
    const created = asObject(await request('/cart', { method: 'POST' }));
    const token = typeof created.token === 'string' ? created.token : null;
    cartTokens.write(token);
    return token;
  }

  /**
   * A change under the current token. A 404 means an unknown cart, product or line alike, so the cart is read
   * first: only a cart the server no longer knows is replaced, and the change is sent once more.
   */
  async function changeCart(path: string, options: Omit<StorefrontRequestOptions, 'cartToken'>): Promise<StorefrontCart> {
    const token = cartTokens.read() ?? (await newCartToken());
    try {
      return cartFromWire(asObject(await request(path, { ...options, cartToken: token })));
    } catch (error) {
      if (!isStorefrontNotFound(error) || (token && (await readCart(token)) !== null)) throw error;
    }
    const fresh = await newCartToken();
    return cartFromWire(asObject(await request(path, { ...options, cartToken: fresh })));
  }

  return {
    mode: 'api',
    categories,
    category: async (idOrSlug) => (await categories()).find((c) => c.id === idOrSlug || c.slug === idOrSlug) ?? null,
    stock: async (productIds) => {
      if (productIds.length === 0) return [];
      return asObjects(await request(`/stock?ids=${productIds.map(enc).join(',')}`)).map(stockEntryFromWire);
    },
    collections: async () => asObjects(await request('/collections')).map(collectionFromWire),
    collection: async (slug) => {
      const wire = await orWhenMissing(request(`/collections/${enc(slug)}`), null);
      return wire === null ? null : collectionFromWire(asObject(wire));
    },
    collectionProducts: async (slug, page = 1, pageSize) =>
      pageFromWire(asObject(await request(`/collections/${enc(slug)}/products?${pageQuery(page, pageSize)}`))),
    products: async (query) => pageFromWire(asObject(await request(`/products?${productQueryString(query)}`))),
    product: async (id) => {
      const wire = await orWhenMissing(request(`/products/${enc(id)}`), null);
      return wire === null ? null : productFromWire(asObject(wire));
    },
    related: async (id, limit = 4) =>
      asObjects(await orWhenMissing(request(`/products/${enc(id)}/related?limit=${limit}`), [])).map(productFromWire),
    cart: async () => {
      const token = cartTokens.read();
      if (!token) return null;
      const cart = await readCart(token);
      if (cart === null) cartTokens.write(null);
      return cart;
    },
    addToCart: (productId, quantity = 1) => changeCart('/cart/items', { method: 'POST', body: { product_id: productId, quantity } }),
    setCartQuantity: (productId, quantity) => changeCart(`/cart/items/${enc(productId)}`, { method: 'PUT', body: { quantity } }),
    removeFromCart: (productId) => changeCart(`/cart/items/${enc(productId)}`, { method: 'DELETE' }),
    clearCart: () => changeCart('/cart/clear', { method: 'POST' }),
  };
}
