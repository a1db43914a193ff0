import { APIClientError } from '../api/APIClientError';
import { currentTenantId, getAuthToken } from '../api/authProviders';
import { TRANSPORT_ERROR_STATUS } from '../api/apiConstants';
import { errorMessageOf } from '../api/errorMessageOf';
import { isAbortError } from '../api/isAbortError';
import { isIdempotentRequest } from '../api/isIdempotentRequest';
import { isNetworkError } from '../api/isNetworkError';
import { isRetryableError } from '../api/isRetryableError';
import { Semaphore } from '../api/Semaphore';
import { announceSessionExpired } from '../api/sessionExpiredEvent';
import { withRetry } from '../api/withRetry';
import { AI_MAX_CONCURRENCY, AI_RETRY, AI_TIMEOUT_MS } from './aiEndpoints';
import { aiResponseError } from './aiResponseError';

export interface AiRequestOptions {
  method?: string;
  body?: unknown;
  headers?: Record<string, string>;
  requiresAuth?: boolean;
  signal?: AbortSignal;
}

export const AI_NETWORK_MESSAGE = "Couldn't reach the AI service. Please check your internet connection and try again.";

const slots = new Semaphore(AI_MAX_CONCURRENCY);

/** The AI headers: the bearer token and, with it, the workspace; the caller's own headers win. */
export async function aiHeaders(requiresAuth: boolean, callerHeaders: Record<string, string>): Promise<Record<string, string>> {
  const headers: Record<string, string> = {};
  const token = requiresAuth ? await getAuthToken() : null;
  if (token) {
    headers.Authorization = `Bearer ${token}`;
    const workspace = currentTenantId();
    if (workspace) headers['X-Workspace-Id'] = workspace;
  }
  return { ...headers, ...callerHeaders };
}

function attemptFailure(failure: unknown, signal: AbortSignal | undefined): unknown {
  if (failure instanceof APIClientError) return failure;
  if (isAbortError(failure)) {
    if (signal?.aborted) return failure;
    return new APIClientError(
      `The request timed out after ${Math.round(AI_TIMEOUT_MS / 1000)}s. The server may be busy or your connection may be unstable. Please try again.`,
      TRANSPORT_ERROR_STATUS,
      'TIMEOUT',
    );
  }
  if (isNetworkError(failure)) return new APIClientError(AI_NETWORK_MESSAGE, TRANSPORT_ERROR_STATUS, 'NETWORK_ERROR');
  return new APIClientError(errorMessageOf(failure), undefined, 'UNKNOWN_ERROR');
}

async function attempt(url: string, init: RequestInit, signal: AbortSignal | undefined): Promise<unknown> {
  const controller = new AbortController();
  const timer = setTimeout(() => controller.abort(), AI_TIMEOUT_MS);
  const onAbort = () => controller.abort();
  if (signal?.aborted) controller.abort();
  else signal?.addEventListener('abort', onAbort);
  try {
    const response = await fetch(url, { ...init, signal: controller.signal });
    const isJson = (response.headers.get('content-type') ?? '').includes('application/json');
    const body: unknown = isJson ? await response.json() : await response.text();
    if (response.status < 200 || response.status > 299) throw aiResponseError(response.status, response.headers, body, response.statusText);
    return body;
  } catch (failure) {
    const mapped = attemptFailure(failure, signal);
    if (mapped instanceof APIClientError && mapped.statusCode === 401) announceSessionExpired();
    throw mapped;
  } finally {
    clearTimeout(timer);
    signal?.removeEventListener('abort', onAbort);
  }
}

/**
 * The AI service's own request core: one shared limit of four for every AI call of the page, held through
 * the back-off waits, and repeats only for idempotent requests. A 401 is not refreshed here.
 */
export async function aiRequest<T = unknown>(url: string, options: AiRequestOptions = {}): Promise<T> {
  const { method = 'GET', body, headers: callerHeaders = {}, requiresAuth = true, signal } = options;
  const headers = await aiHeaders(requiresAuth, callerHeaders);
  const init: RequestInit = { method, headers };
  if (body !== undefined && method !== 'GET') {
    if (!Object.keys(callerHeaders).includes('Content-Type')) headers['Content-Type'] = 'application/json';
    init.body = JSON.stringify(body);
  }
  const idempotent = isIdempotentRequest(method, callerHeaders);
  return slots.run(() =>
    withRetry(() => attempt(url, init, signal), {
      ...AI_RETRY,
      // The caller's own abort reaches it unchanged, never repeated.
      isRetryable: (failure) => idempotent && !signal?.aborted && isRetryableError(failure),
    }),
  ) as Promise<T>;
}
