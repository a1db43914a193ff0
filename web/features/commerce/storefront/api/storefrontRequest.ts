import { API_ENDPOINTS } from '../../../../core/api/endpoints';
import { StorefrontServiceError } from './StorefrontServiceError';
import { STOREFRONT_PAGE_SIZE, type ProductQuery } from './StorefrontService';

/** Where the public storefront interface of one site lives. */
export interface StorefrontAddress {
  baseUrl: string;
  workspaceSlug: string;
  siteSlug: string;
}

export interface StorefrontRequestOptions {
  method?: 'GET' | 'POST' | 'PUT' | 'DELETE';
  body?: unknown;
  cartToken?: string | null;
}

export function storefrontBaseUrl({ baseUrl, workspaceSlug, siteSlug }: StorefrontAddress): string {
  const root = baseUrl.replace(/\/+$/, '').replace(/\/api\/v1$/, '');
  return `${root}${API_ENDPOINTS.publicSites.site(encodeURIComponent(workspaceSlug), encodeURIComponent(siteSlug))}`;
}

const UNREACHABLE = 'The storefront is unreachable right now.';

/** One call of the public interface: no sign-in, the cart named only by its token. */
export async function storefrontRequest(address: StorefrontAddress, path: string, options: StorefrontRequestOptions = {}): Promise<unknown> {
  const headers: Record<string, string> = { Accept: 'application/json' };
  if (options.body !== undefined) headers['Content-Type'] = 'application/json';
  if (options.cartToken) headers['X-Cart-Token'] = options.cartToken;
  let response: Response;
  try {
    // Looked up on every call: inside the desktop host the page's fetch is the native bridge.
    response = await globalThis.fetch(`${storefrontBaseUrl(address)}${path}`, {
      method: options.method ?? 'GET',
      headers,
      body: options.body === undefined ? undefined : JSON.stringify(options.body),
    });
  } catch (error) {
    throw new StorefrontServiceError('unavailable', error instanceof Error && error.message ? error.message : UNREACHABLE);
  }
  if (response.status === 404) throw new StorefrontServiceError('not_found', 'Storefront not found.');
  if (!response.ok) {
    throw new StorefrontServiceError(response.status >= 500 ? 'unavailable' : 'unknown', `Storefront request failed (${response.status}).`);
  }
  return response.json();
}

const offsetOf = (page: number | undefined, limit: number) => (Math.max(1, page ?? 1) - 1) * limit;

export function pageQuery(page: number | undefined, pageSize: number = STOREFRONT_PAGE_SIZE): URLSearchParams {
  return new URLSearchParams({ limit: String(pageSize), offset: String(offsetOf(page, pageSize)) });
}

export function productQueryString(query: ProductQuery): string {
  const params = new URLSearchParams();
  if (query.categoryId) params.set('category_id', query.categoryId);
  const words = query.q?.trim();
  if (words) params.set('q', words);
  if (query.sort) params.set('sort', query.sort);
  if (query.inStockOnly) params.set('in_stock', 'true');
  for (const [key, value] of pageQuery(query.page, query.pageSize)) params.set(key, value);
  return params.toString();
}
