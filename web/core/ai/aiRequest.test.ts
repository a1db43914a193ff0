import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { APIClientError } from '../api/APIClientError';
import { setAuthTokenProvider, setTenantProvider } from '../api/authProviders';
import { SESSION_EXPIRED_EVENT } from '../api/sessionExpiredEvent';
import { aiRequest } from './aiRequest';
import { checkAiHealth } from './checkAiHealth';

const json = (status: number, body: unknown, headers: Record<string, string> = {}) =>
  new Response(JSON.stringify(body), { status, headers: { 'Content-Type': 'application/json', ...headers } });

const fetchMock = vi.fn<typeof fetch>();

beforeEach(() => {
  fetchMock.mockReset();
  vi.stubGlobal('fetch', fetchMock);
  // No back-off waits: the jitter share is always 0.
  vi.spyOn(Math, 'random').mockReturnValue(0);
  setAuthTokenProvider(async () => 'token-1');
  setTenantProvider(() => 'ws-7');
});

afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
  setAuthTokenProvider(undefined);
  setTenantProvider(undefined);
});

describe('aiRequest', () => {
  it('sends the bearer token and the workspace, the caller headers winning, and the body as JSON', async () => {
    fetchMock.mockResolvedValue(json(200, { ok: 1 }));
    await expect(
      aiRequest('https://ai.test/api/ai/chat', { method: 'POST', body: { prompt: 'hi' }, headers: { 'X-Workspace-Id': 'mine' } }),
    ).resolves.toEqual({ ok: 1 });
    const [, init] = fetchMock.mock.calls[0];
    expect(init?.headers).toEqual({ Authorization: 'Bearer token-1', 'X-Workspace-Id': 'mine', 'Content-Type': 'application/json' });
    expect(init?.body).toBe('{"prompt":"hi"}');
  });

  it('sends neither header without a token', async () => {
    setAuthTokenProvider(async () => null);
    fetchMock.mockResolvedValue(new Response('plain', { status: 200 }));
    await expect(aiRequest('https://ai.test/api/ai/health')).resolves.toBe('plain');
    expect(fetchMock.mock.calls[0][1]?.headers).toEqual({});
  });

  it.each<{ title: string; method: string; headers?: Record<string, string>; answers: Array<Response | Error>; attempts: number; status?: number }>([
    { title: 'GET repeats a 500 up to four attempts', method: 'GET', answers: [json(500, {})], attempts: 4, status: 500 },
    { title: 'GET stops repeating once it succeeds', method: 'GET', answers: [json(503, {}), json(200, {})], attempts: 2 },
    { title: 'GET repeats a network failure', method: 'GET', answers: [new TypeError('Failed to fetch'), json(200, {})], attempts: 2 },
    { title: 'GET does not repeat a 422', method: 'GET', answers: [json(422, {})], attempts: 1, status: 422 },
    { title: 'POST without a key is not repeated', method: 'POST', answers: [json(502, {})], attempts: 1, status: 502 },
    { title: 'POST with an idempotency key is repeated', method: 'POST', headers: { 'Idempotency-Key': 'k' }, answers: [json(502, {}), json(200, {})], attempts: 2 },
    { title: 'a 401 is not repeated', method: 'GET', answers: [json(401, {})], attempts: 1, status: 401 },
  ])('retry: $title', async ({ method, headers, answers, attempts, status }) => {
    const queue = [...answers];
    fetchMock.mockImplementation(async () => {
      const next = queue.length > 1 ? queue.shift()! : queue[0];
      if (next instanceof Error) throw next;
      return next.clone();
    });
    const call = aiRequest('https://ai.test/x', { method, headers, body: method === 'POST' ? {} : undefined });
    if (status === undefined) await expect(call).resolves.toBeDefined();
    else await expect(call).rejects.toMatchObject({ statusCode: status });
    expect(fetchMock).toHaveBeenCalledTimes(attempts);
  });

  it.each<{ title: string; answer: () => Response | Error; message: string; statusCode?: number; errorCode?: string; requestId?: string; retryAfterMs?: number }>([
    {
      title: 'the service error object',
      answer: () => json(422, { error: { message: 'Bad photo', code: 'unprocessable', requestId: 'r-1' } }, { 'X-Request-ID': 'h-1' }),
      message: 'Bad photo',
      statusCode: 422,
      errorCode: 'unprocessable',
      requestId: 'r-1',
    },
    {
      title: 'no error object: the status and its text, and the header request id',
      answer: () => new Response('', { status: 403, statusText: 'Forbidden', headers: { 'x-request-id': 'h-2' } }),
      message: 'HTTP 403: Forbidden',
      statusCode: 403,
      requestId: 'h-2',
    },
    { title: 'Retry-After of a 429', answer: () => json(429, {}, { 'Retry-After': '2' }), message: 'HTTP 429', statusCode: 429, retryAfterMs: 2000 },
    {
      title: 'a network failure',
      answer: () => new TypeError('Failed to fetch'),
      message: "Couldn't reach the AI service. Please check your internet connection and try again.",
      statusCode: 0,
      errorCode: 'NETWORK_ERROR',
    },
    {
      title: 'a time-out',
      answer: () => Object.assign(new Error('The operation was aborted.'), { name: 'AbortError' }),
      message: 'The request timed out after 30s. The server may be busy or your connection may be unstable. Please try again.',
      statusCode: 0,
      errorCode: 'TIMEOUT',
    },
    { title: 'anything else', answer: () => new Error('odd'), message: 'odd', errorCode: 'UNKNOWN_ERROR' },
  ])('error: $title', async ({ title: _title, answer, ...expected }) => {
    fetchMock.mockImplementation(async () => {
      const next = answer();
      if (next instanceof Error) throw next;
      return next;
    });
    const failure = await aiRequest('https://ai.test/x', { method: 'POST', body: {} }).catch((error: unknown) => error);
    expect(failure).toBeInstanceOf(APIClientError);
    expect(failure).toMatchObject(expected);
    if (expected.statusCode === undefined) expect((failure as APIClientError).statusCode).toBeUndefined();
  });

  it('raises the session-expired event once for a 401', async () => {
    const expired = vi.fn();
    window.addEventListener(SESSION_EXPIRED_EVENT, expired);
    fetchMock.mockResolvedValue(json(401, {}));
    await expect(aiRequest('https://ai.test/x')).rejects.toMatchObject({ statusCode: 401 });
    window.removeEventListener(SESSION_EXPIRED_EVENT, expired);
    expect(expired).toHaveBeenCalledTimes(1);
  });

  it('hands the caller its own abort unchanged, without repeating', async () => {
    const controller = new AbortController();
    const abort = new DOMException('The operation was aborted.', 'AbortError');
    fetchMock.mockImplementation(async () => {
      controller.abort();
      throw abort;
    });
    await expect(aiRequest('https://ai.test/x', { signal: controller.signal })).rejects.toBe(abort);
    expect(fetchMock).toHaveBeenCalledTimes(1);
  });

  it('runs at most four at once, the fifth when one has finished', async () => {
    const pending: Array<(response: Response) => void> = [];
    fetchMock.mockImplementation(() => new Promise<Response>((resolve) => pending.push(resolve)));
    const calls = Array.from({ length: 5 }, () => aiRequest('https://ai.test/x', { method: 'POST', body: {} }));
    await vi.waitFor(() => expect(pending).toHaveLength(4));
    pending[0](json(200, {}));
    await vi.waitFor(() => expect(pending).toHaveLength(5));
    pending.slice(1).forEach((resolve) => resolve(json(200, {})));
    await Promise.all(calls);
  });
});

describe('checkAiHealth', () => {
  it.each<{ title: string; answer: () => Response; healthy: boolean }>([
    { title: 'ok true', answer: () => json(200, { ok: true }), healthy: true },
    { title: 'ok false', answer: () => json(200, { ok: false }), healthy: false },
    { title: 'any other answer', answer: () => new Response('fine', { status: 200 }), healthy: true },
    { title: 'a failure after its repeats', answer: () => json(500, {}), healthy: false },
  ])('$title', async ({ answer, healthy }) => {
    fetchMock.mockImplementation(async () => answer());
    await expect(checkAiHealth()).resolves.toBe(healthy);
    expect(fetchMock.mock.calls[0][1]?.headers).toEqual({});
  });
});
