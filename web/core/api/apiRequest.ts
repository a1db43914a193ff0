import { APIClientError } from './APIClientError';
import { API_CONFIG } from './apiConfig';
import { authHeaders } from './authHeaders';
import { currentTenantId, getAuthToken, refreshSession } from './authProviders';
import { buildUrl, type QueryParams } from './buildUrl';
import type { ConditionalGet } from './ConditionalGet';
import { isIdempotentRequest } from './isIdempotentRequest';
import { sendOnce } from './sendOnce';
import { sendThroughClient } from './sendThroughClient';
import { announceSessionExpired } from './sessionExpiredEvent';

export interface RequestOptions {
  method?: string;
  body?: unknown;
  headers?: Record<string, string>;
  params?: QueryParams;
  requiresAuth?: boolean;
  baseURL?: string;
  /** A GET against an answer the caller holds; a 304 answers undefined. */
  conditional?: ConditionalGet;
}

const CLIENT_OWNED_HEADERS = ['authorization', 'x-tenant-id'];

/** Rewrites the client-owned headers in place; true when the request now carries a bearer token. */
async function applyAuthHeaders(headers: Record<string, string>, requiresAuth: boolean): Promise<boolean> {
  for (const key of Object.keys(headers)) {
    if (CLIENT_OWNED_HEADERS.includes(key.toLowerCase())) delete headers[key];
  }
  if (!requiresAuth) return false;
  const token = await getAuthToken();
  if (!token) return false;
  Object.assign(headers, authHeaders(token, currentTenantId()));
  return true;
}

function isUnauthorized(failure: unknown): failure is APIClientError {
  return failure instanceof APIClientError && failure.statusCode === 401;
}

export async function apiRequest<T = unknown>(path: string, options: RequestOptions = {}): Promise<T> {
  const { method = 'GET', body, headers: callerHeaders = {}, params, requiresAuth = true, conditional } = options;
  const url = buildUrl(options.baseURL ?? API_CONFIG.baseURL, path, params);
  const headers: Record<string, string> = { ...API_CONFIG.headers, ...callerHeaders };
  // The token (and any refresh it needs) is fetched before a permit is taken.
  let authenticated = await applyAuthHeaders(headers, requiresAuth);
  const init: RequestInit = { method, headers };
  if (body && method !== 'GET') init.body = JSON.stringify(body);

  const attempt = async (): Promise<unknown> => {
    try {
      return await sendOnce(url, init, undefined, conditional);
    } catch (failure) {
      if (!isUnauthorized(failure) || !authenticated) throw failure;
      if (!(await refreshSession())) {
        announceSessionExpired();
        throw failure;
      }
    }
    authenticated = await applyAuthHeaders(headers, requiresAuth);
    try {
      return await sendOnce(url, init, undefined, conditional);
    } catch (failure) {
      if (isUnauthorized(failure)) announceSessionExpired();
      throw failure;
    }
  };

  return (await sendThroughClient(`${method} ${path}`, isIdempotentRequest(method, callerHeaders), attempt)) as T;
}
