import { APIClientError } from './APIClientError';
import { API_CONFIG } from './apiConfig';
import {
  API_MAX_CONCURRENCY,
  API_RETRY_ATTEMPTS,
  API_RETRY_BASE_DELAY_MS,
  API_RETRY_MAX_DELAY_MS,
} from './apiConstants';
import { currentTenantId, getAuthToken, refreshSession } from './authProviders';
import { buildUrl, type QueryParams } from './buildUrl';
import { debugLog } from './debugLog';
import { isIdempotentRequest } from './isIdempotentRequest';
import { isRetryableError } from './isRetryableError';
import { Semaphore } from './Semaphore';
import { sendOnce } from './sendOnce';
import { announceSessionExpired } from './sessionExpiredEvent';
import { withRetry } from './withRetry';

export interface RequestOptions {
  method?: string;
  body?: unknown;
  headers?: Record<string, string>;
  params?: QueryParams;
  requiresAuth?: boolean;
  baseURL?: string;
}

/** Shared by every request of the page: at most this many in flight, the rest wait in order. */
export const apiSemaphore = new Semaphore(API_MAX_CONCURRENCY);

const CLIENT_OWNED_HEADERS = ['authorization', 'x-tenant-id'];

/** Rewrites the client-owned headers in place; true when the request now carries a bearer token. */
async function applyAuthHeaders(headers: Record<string, string>, requiresAuth: boolean): Promise<boolean> {
  for (const key of Object.keys(headers)) {
    if (CLIENT_OWNED_HEADERS.includes(key.toLowerCase())) delete headers[key];
  }
  if (!requiresAuth) return false;
  const token = await getAuthToken();
  if (!token) return false;
  headers.Authorization = `Bearer ${token}`;
  const tenant = currentTenantId();
  if (tenant) headers['X-Tenant-ID'] = tenant;
  return true;
}

function isUnauthorized(failure: unknown): failure is APIClientError {
  return failure instanceof APIClientError && failure.statusCode === 401;
}

export async function apiRequest<T = unknown>(path: string, options: RequestOptions = {}): Promise<T> {
  const { method = 'GET', body, headers: callerHeaders = {}, params, requiresAuth = true } = options;
  const url = buildUrl(options.baseURL ?? API_CONFIG.baseURL, path, params);
  const headers: Record<string, string> = { ...API_CONFIG.headers, ...callerHeaders };
  // The token (and any refresh it needs) is fetched before a permit is taken.
  let authenticated = await applyAuthHeaders(headers, requiresAuth);
  const init: RequestInit = { method, headers };
  if (body && method !== 'GET') init.body = JSON.stringify(body);

  const attempt = async (): Promise<unknown> => {
    try {
      return await sendOnce(url, init);
    } catch (failure) {
      if (!isUnauthorized(failure) || !authenticated) throw failure;
      if (!(await refreshSession())) {
        announceSessionExpired();
        throw failure;
      }
    }
    authenticated = await applyAuthHeaders(headers, requiresAuth);
    try {
      return await sendOnce(url, init);
    } catch (failure) {
      if (isUnauthorized(failure)) announceSessionExpired();
      throw failure;
    }
  };

  const repeatable = isIdempotentRequest(method, callerHeaders);
  const result = await apiSemaphore.run(() =>
    withRetry(attempt, {
      maxAttempts: API_RETRY_ATTEMPTS,
      baseDelayMs: API_RETRY_BASE_DELAY_MS,
      maxDelayMs: API_RETRY_MAX_DELAY_MS,
      isRetryable: (error) => repeatable && isRetryableError(error),
      onRetry: ({ attempt: number, delayMs, error }) =>
        debugLog('api', `${method} ${path} failed, attempt ${number}; repeating in ${delayMs} ms`, error),
    }),
  );
  return result as T;
}
