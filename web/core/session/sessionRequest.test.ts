// @vitest-environment node
import { afterEach, describe, expect, it, vi } from 'vitest';
import { APIClientError } from '../api/APIClientError';
import { apiRequest } from '../api/apiRequest';
import { setAuthTokenProvider, setTenantProvider } from '../api/authProviders';
import { ApiError } from './ApiError';
import type { InventoryHostApi } from './InventoryHostApi';
import { sessionRequest } from './sessionRequest';

const withRequest = (request: InventoryHostApi['request']): InventoryHostApi => ({ tenantId: 'ws-1', accessToken: null, request });

afterEach(() => {
  vi.unstubAllGlobals();
  vi.unstubAllEnvs();
});

describe('sessionRequest through the session bridge', () => {
  it('hands path and init to the session and returns its answer', async () => {
    const request = vi.fn().mockResolvedValue({ items: [], total: 0 });
    const init = { method: 'POST', body: '{"a":1}', headers: { 'X-Extra': '1' } };
    await expect(sessionRequest('/api/v1/products', withRequest(request), init)).resolves.toEqual({ items: [], total: 0 });
    expect(request).toHaveBeenCalledWith('/api/v1/products', init);
  });

  it.each<{ title: string; failure: unknown; status?: number; message?: string; body?: Record<string, unknown> }>([
    {
      title: 'a 409 concurrency conflict becomes an ApiError with its code and details',
      failure: new APIClientError('Changed.', 409, 'concurrency_conflict', { current_version: 3, expected_version: 2 }),
      status: 409,
      message: 'Changed.',
      body: { error: 'concurrency_conflict', details: { current_version: 3, expected_version: 2 } },
    },
    {
      title: 'a 422 keeps the field details',
      failure: new APIClientError('sku: is required.', 422, 'validation_error', { field: 'sku' }),
      status: 422,
      message: 'sku: is required.',
      body: { error: 'validation_error', details: { field: 'sku' } },
    },
    {
      title: 'a 500 without code',
      failure: new APIClientError('HTTP 500', 500),
      status: 500,
      message: 'HTTP 500',
      body: { error: undefined, details: undefined },
    },
  ])('$title', async ({ failure, status, message, body }) => {
    const caught = await sessionRequest('/api/v1/x', withRequest(vi.fn().mockRejectedValue(failure))).catch((e: unknown) => e);
    expect(caught).toBeInstanceOf(ApiError);
    expect(caught).toMatchObject({ name: 'ApiError', status, message, body });
  });

  it.each<{ title: string; failure: unknown }>([
    { title: 'a time-out (status 0)', failure: new APIClientError('The request timed out after 30s.', 0, 'TIMEOUT') },
    { title: 'a failure without status', failure: new APIClientError('Odd', undefined, 'UNKNOWN_ERROR') },
    { title: 'a negative status', failure: new APIClientError('Odd', -1) },
    { title: 'a status that is not a number', failure: Object.assign(new Error('text status'), { statusCode: '404' }) },
    { title: 'a plain error', failure: new Error('Unsupported HTTP method for the Inventory module: HEAD') },
  ])('$title passes unchanged', async ({ failure }) => {
    await expect(sessionRequest('/api/v1/x', withRequest(vi.fn().mockRejectedValue(failure)))).rejects.toBe(failure);
  });
});

describe('sessionRequest without a bridge', () => {
  function fetchAnswering(response: Response) {
    const fetch = vi.fn(async (_url: string, _init: RequestInit) => response.clone());
    vi.stubGlobal('fetch', fetch);
    return fetch;
  }
  const tokenOnly = (accessToken: InventoryHostApi['accessToken']): InventoryHostApi => ({ tenantId: 'ws-9', accessToken });

  it('sends the headers in order, later ones winning, to the base URL', async () => {
    const fetch = fetchAnswering(new Response('{"ok":true}', { status: 200, headers: { 'content-type': 'application/json' } }));
    const answer = await sessionRequest('/api/v1/products', tokenOnly(async () => 'tok'), {
      method: 'PUT',
      body: '{"a":1}',
      headers: { Accept: 'text/plain' },
    });
    expect(answer).toEqual({ ok: true });
    const [url, init] = fetch.mock.calls[0] as [string, RequestInit];
    expect(url).toBe('https://api.qmh.localhost:8781/api/v1/products');
    expect(init.headers).toEqual({ Accept: 'text/plain', Authorization: 'Bearer tok', 'X-Tenant-ID': 'ws-9', 'Content-Type': 'application/json' });
    expect(init).toMatchObject({ method: 'PUT', body: '{"a":1}' });
  });

  it('takes a plain token text and sends no Authorization without one', async () => {
    const fetch = fetchAnswering(new Response('[]', { status: 200 }));
    await sessionRequest('/api/v1/x', tokenOnly('plain'));
    await sessionRequest('/api/v1/x', tokenOnly(null));
    expect((fetch.mock.calls[0][1] as RequestInit).headers).toMatchObject({ Authorization: 'Bearer plain' });
    expect((fetch.mock.calls[1][1] as RequestInit).headers).not.toHaveProperty('Authorization');
    expect((fetch.mock.calls[1][1] as RequestInit).headers).not.toHaveProperty('Content-Type');
  });

  it('sends what the REST client sends for the same token, workspace and body', async () => {
    const fetch = fetchAnswering(new Response('{}', { status: 200 }));
    setAuthTokenProvider(async () => 'tok');
    setTenantProvider(() => 'ws-9');
    try {
      await apiRequest('/api/v1/x', { method: 'POST', body: { a: 1 } });
    } finally {
      setAuthTokenProvider(undefined);
      setTenantProvider(undefined);
    }
    await sessionRequest('/api/v1/x', tokenOnly('tok'), { method: 'POST', body: '{"a":1}' });
    const [client, session] = fetch.mock.calls.map(([url, init]) => ({ url, headers: { ...(init.headers as Record<string, string>), Accept: undefined } }));
    expect(session).toEqual(client);
  });

  it('resolves with nothing for 204', async () => {
    fetchAnswering(new Response(null, { status: 204 }));
    await expect(sessionRequest('/api/v1/x', tokenOnly(null), { method: 'DELETE' })).resolves.toBeUndefined();
  });

  it.each<{ title: string; response: Response; message: string; body: Record<string, unknown> }>([
    {
      title: 'an error answer with a message',
      response: new Response('{"error":"not_found","message":"No such product."}', { status: 404 }),
      message: 'No such product.',
      body: { error: 'not_found', message: 'No such product.' },
    },
    { title: 'an error answer without a JSON body', response: new Response('<html>busy</html>', { status: 502 }), message: 'QMH API request failed (502)', body: {} },
    { title: 'a JSON list is no error record', response: new Response('["x"]', { status: 400 }), message: 'QMH API request failed (400)', body: {} },
    { title: 'an empty message', response: new Response('{"message":""}', { status: 409 }), message: 'QMH API request failed (409)', body: { message: '' } },
  ])('$title', async ({ response, message, body }) => {
    fetchAnswering(response);
    const caught = await sessionRequest('/api/v1/x', tokenOnly(null)).catch((e: unknown) => e);
    expect(caught).toBeInstanceOf(ApiError);
    expect(caught).toMatchObject({ message, status: response.status, body });
  });

  it.each<{ title: string; method: string; headers?: Record<string, string>; sends: number }>([
    { title: 'a GET that meets 503 is repeated', method: 'GET', sends: 2 },
    { title: 'a DELETE that meets 503 is repeated', method: 'DELETE', sends: 2 },
    { title: 'a POST that meets 503 is not', method: 'POST', sends: 1 },
    { title: 'a POST with an idempotency key is', method: 'POST', headers: { 'Idempotency-Key': 'k-1' }, sends: 2 },
  ])('$title, on the REST client\'s transport', async ({ method, headers, sends }) => {
    const answers = [new Response('{"message":"busy"}', { status: 503 }), new Response('{"ok":true}', { status: 200 })];
    const fetch = vi.fn(async () => answers.shift()!);
    vi.stubGlobal('fetch', fetch);
    const outcome = await sessionRequest('/api/v1/x', tokenOnly(null), { method, body: '{}', headers }).catch((e: unknown) => e);
    expect(fetch).toHaveBeenCalledTimes(sends);
    expect(outcome).toEqual(sends === 2 ? { ok: true } : expect.objectContaining({ status: 503, message: 'busy' }));
  });

  it('gives up on an answer that does not come, with the client\'s time-out', async () => {
    vi.useFakeTimers();
    try {
      const fetch = vi.fn(
        (_url: string, init: RequestInit) =>
          new Promise<Response>((_resolve, reject) => init.signal?.addEventListener('abort', () => reject(new DOMException('aborted', 'AbortError')))),
      );
      vi.stubGlobal('fetch', fetch);
      const outcome = sessionRequest('/api/v1/x', tokenOnly(null), { method: 'POST', body: '{}' }).catch((e: unknown) => e);
      await vi.advanceTimersByTimeAsync(30_000);
      expect(await outcome).toMatchObject({ name: 'APIClientError', statusCode: 0, errorCode: 'TIMEOUT' });
    } finally {
      vi.useRealTimers();
    }
  });
});
