import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { APIClientError } from './APIClientError';
import { API_CONFIG } from './apiConfig';
import { apiGet, apiPost } from './apiMethods';
import { apiRequest, type RequestOptions } from './apiRequest';
import { apiSemaphore } from './sendThroughClient';
import { setAuthTokenProvider, setRefreshProvider, setTenantProvider } from './authProviders';

type Reply = Response | Error | string | ((init: RequestInit) => Promise<Response>);

interface Sent {
  url: string;
  init: RequestInit;
  at: number;
}

let sent: Sent[];
let replies: Reply[];

function json(status: number, body: unknown, headers: Record<string, string> = {}, statusText = ''): Response {
  return new Response(JSON.stringify(body), { status, statusText, headers: { 'content-type': 'application/json', ...headers } });
}

function text(status: number, body: string, statusText = '', headers: Record<string, string> = {}): Response {
  return new Response(status === 204 ? null : body, { status, statusText, headers });
}

/** Like the platform's fetch: rejects with an AbortError when the signal fires. */
const hangUntilAborted = (init: RequestInit) =>
  new Promise<Response>((_, reject) => {
    init.signal!.addEventListener('abort', () => reject(new DOMException('signal is aborted without reason', 'AbortError')));
  });

function installFetch() {
  vi.stubGlobal(
    'fetch',
    vi.fn((url: string, init: RequestInit) => {
      sent.push({ url, init: { ...init, headers: { ...(init.headers as Record<string, string>) } }, at: Date.now() });
      const reply = replies.length > 1 ? replies.shift()! : replies[0];
      if (typeof reply === 'function') return reply(init);
      if (reply instanceof Response) return Promise.resolve(reply.clone());
      return Promise.reject(reply);
    }),
  );
}

async function settle<T>(promise: Promise<T>): Promise<{ value?: T; error?: APIClientError }> {
  const outcome = promise.then(
    (value) => ({ value }),
    (error: APIClientError) => ({ error }),
  );
  await vi.runAllTimersAsync();
  return outcome;
}

const headerOf = (s: Sent, name: string) => (s.init.headers as Record<string, string>)[name];

beforeEach(() => {
  vi.useFakeTimers();
  // HTTP dates have whole seconds.
  vi.setSystemTime(new Date('2025-03-05T12:00:00Z'));
  vi.spyOn(Math, 'random').mockReturnValue(0.5);
  sent = [];
  replies = [json(200, {})];
  installFetch();
  setAuthTokenProvider(undefined);
  setTenantProvider(undefined);
  setRefreshProvider(undefined);
});

afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

describe('request shape', () => {
  it.each<{ title: string; path: string; options: RequestOptions; url: string }>([
    { title: 'a plain path', path: '/api/v1/products', options: {}, url: `${API_CONFIG.baseURL}/api/v1/products` },
    {
      title: 'params in insertion order, blanks as +',
      path: '/api/v1/products',
      options: { params: { limit: 10, q: 'red chair' } },
      url: `${API_CONFIG.baseURL}/api/v1/products?limit=10&q=red+chair`,
    },
    { title: 'empty params', path: '/api/v1/products', options: { params: {} }, url: `${API_CONFIG.baseURL}/api/v1/products` },
    {
      title: 'null and undefined params written as text',
      path: '/x',
      options: { params: { a: null, b: undefined } },
      url: `${API_CONFIG.baseURL}/x?a=null&b=undefined`,
    },
    {
      title: 'a query carried by the path',
      path: '/api/v1/locations?include_archived=true',
      options: {},
      url: `${API_CONFIG.baseURL}/api/v1/locations?include_archived=true`,
    },
    { title: 'a base of its own', path: '/health', options: { baseURL: 'https://other.test' }, url: 'https://other.test/health' },
  ])('builds the URL from $title', async ({ path, options, url }) => {
    await settle(apiRequest(path, options));
    expect(sent[0].url).toBe(url);
  });

  it.each<{ method: string; body: unknown; sentBody: string | undefined }>([
    { method: 'GET', body: { a: 1 }, sentBody: undefined },
    { method: 'POST', body: null, sentBody: undefined },
    { method: 'POST', body: 0, sentBody: undefined },
    { method: 'POST', body: '', sentBody: undefined },
    { method: 'POST', body: {}, sentBody: '{}' },
    { method: 'PUT', body: { name: 'Chair' }, sentBody: '{"name":"Chair"}' },
    { method: 'DELETE', body: [1], sentBody: '[1]' },
  ])('$method with body $body sends $sentBody', async ({ method, body, sentBody }) => {
    await settle(apiRequest('/x', { method, body }));
    expect(sent[0].init.body).toBe(sentBody);
    expect(sent[0].init.method).toBe(method);
  });

  it('sends JSON content type on every method and lets the caller override it', async () => {
    await settle(apiGet('/x'));
    await settle(apiPost('/x', { a: 1 }, { headers: { 'Content-Type': 'text/plain' } }));
    expect(headerOf(sent[0], 'Content-Type')).toBe('application/json');
    expect(headerOf(sent[1], 'Content-Type')).toBe('text/plain');
  });

  it.each<{ title: string; token: string | null; tenant: string | null; requiresAuth?: boolean; auth?: string; tenantHeader?: string }>([
    { title: 'token and tenant', token: 't1', tenant: 'w1', auth: 'Bearer t1', tenantHeader: 'w1' },
    { title: 'token without tenant', token: 't1', tenant: null, auth: 'Bearer t1' },
    { title: 'empty tenant', token: 't1', tenant: '', auth: 'Bearer t1' },
    { title: 'no token: no tenant either', token: null, tenant: 'w1' },
    { title: 'unauthenticated request', token: 't1', tenant: 'w1', requiresAuth: false },
  ])('authorisation headers with $title', async ({ token, tenant, requiresAuth, auth, tenantHeader }) => {
    setAuthTokenProvider(async () => token);
    setTenantProvider(() => tenant);
    await settle(
      apiRequest('/x', {
        requiresAuth,
        headers: { authorization: 'Bearer forged', 'X-Tenant-ID': 'forged', Accept: 'application/json' },
      }),
    );
    const headers = sent[0].init.headers as Record<string, string>;
    expect(headers.Authorization).toBe(auth);
    expect(headers['X-Tenant-ID']).toBe(tenantHeader);
    expect(headers.authorization).toBeUndefined();
    expect(headers.Accept).toBe('application/json');
  });

  it.each([
    { title: 'a JSON body', reply: json(200, { id: 7 }), value: { id: 7 } },
    { title: 'a 204 without body', reply: text(204, ''), value: '' },
    { title: 'a text body', reply: text(200, 'pong', 'OK', { 'content-type': 'text/plain' }), value: 'pong' },
  ])('resolves to $title', async ({ reply, value }) => {
    replies = [reply];
    expect((await settle(apiRequest('/x'))).value).toEqual(value);
    expect(vi.getTimerCount()).toBe(0);
  });
});

describe('transport failures', () => {
  const TIMEOUT_TEXT =
    'The request timed out after 30s. The server may be busy or your connection may be unstable. Please try again.';
  const UNREACHABLE_TEXT = "Couldn't reach the server. Please check your internet connection and try again.";

  it.each<{ title: string; reply: Reply; statusCode: number | undefined; errorCode: string; message: string }>([
    { title: 'no answer within 30 s', reply: hangUntilAborted, statusCode: 0, errorCode: 'TIMEOUT', message: TIMEOUT_TEXT },
    {
      title: 'a body that never finishes',
      reply: (init) =>
        Promise.resolve({
          status: 200,
          headers: new Headers({ 'content-type': 'application/json' }),
          json: () => hangUntilAborted(init),
        } as unknown as Response),
      statusCode: 0,
      errorCode: 'TIMEOUT',
      message: TIMEOUT_TEXT,
    },
    { title: 'a failed fetch', reply: new TypeError('Failed to fetch'), statusCode: 0, errorCode: 'NETWORK_ERROR', message: UNREACHABLE_TEXT },
    {
      title: "the host client's send failure (a plain text)",
      reply: 'error sending request for url (https://api.test/x)',
      statusCode: 0,
      errorCode: 'NETWORK_ERROR',
      message: UNREACHABLE_TEXT,
    },
    {
      title: "the host client's own time-out",
      reply: 'operation timed out',
      statusCode: 0,
      errorCode: 'NETWORK_ERROR',
      message: UNREACHABLE_TEXT,
    },
    { title: 'a refused connection', reply: new Error('connect ECONNREFUSED'), statusCode: 0, errorCode: 'NETWORK_ERROR', message: UNREACHABLE_TEXT },
    { title: 'any other failure', reply: new Error('boom'), statusCode: undefined, errorCode: 'UNKNOWN_ERROR', message: 'boom' },
    {
      title: 'a JSON body that does not parse',
      reply: new Response('{', { status: 200, headers: { 'content-type': 'application/json' } }),
      statusCode: undefined,
      errorCode: 'UNKNOWN_ERROR',
      message: expect.stringMatching(/JSON/) as unknown as string,
    },
    { title: 'a value without message', reply: {} as unknown as Error, statusCode: undefined, errorCode: 'UNKNOWN_ERROR', message: 'An unknown error occurred' },
  ])('$title', async ({ reply, statusCode, errorCode, message }) => {
    replies = [reply];
    const { error } = await settle(apiPost('/x', { a: 1 }));
    expect(error).toBeInstanceOf(APIClientError);
    expect(error).toMatchObject({ name: 'APIClientError', statusCode, errorCode, message });
    expect(sent).toHaveLength(1);
    expect(vi.getTimerCount()).toBe(0);
  });

  it('gives each attempt its own 30 s', async () => {
    replies = [hangUntilAborted];
    const { error } = await settle(apiGet('/x'));
    expect(error?.errorCode).toBe('TIMEOUT');
    expect(sent.map((s) => s.at - sent[0].at)).toEqual([0, 30000 + 150, 60000 + 150 + 300, 90000 + 150 + 300 + 600]);
  });
});

describe('repeats', () => {
  it.each<{ method: string; headers?: Record<string, string>; reply: Reply; calls: number }>([
    { method: 'GET', reply: json(503, {}), calls: 4 },
    { method: 'HEAD', reply: json(502, {}), calls: 4 },
    { method: 'OPTIONS', reply: json(504, {}), calls: 4 },
    { method: 'PUT', reply: json(500, {}), calls: 4 },
    { method: 'DELETE', reply: json(429, {}), calls: 4 },
    { method: 'get', reply: json(503, {}), calls: 4 },
    { method: 'POST', reply: json(503, {}), calls: 1 },
    { method: 'PATCH', reply: json(503, {}), calls: 1 },
    { method: 'POST', headers: { 'Idempotency-Key': 'k1' }, reply: json(503, {}), calls: 4 },
    { method: 'PATCH', headers: { 'idempotency-key': 'k1' }, reply: json(500, {}), calls: 4 },
    { method: 'POST', headers: { 'Idempotency-Key': '' }, reply: json(503, {}), calls: 1 },
    { method: 'GET', reply: json(501, {}), calls: 1 },
    { method: 'GET', reply: json(408, {}), calls: 1 },
    { method: 'GET', reply: json(400, {}), calls: 1 },
    { method: 'GET', reply: json(404, {}), calls: 1 },
    { method: 'GET', reply: json(409, {}), calls: 1 },
    { method: 'GET', reply: new TypeError('Failed to fetch'), calls: 4 },
    { method: 'POST', reply: new TypeError('Failed to fetch'), calls: 1 },
    { method: 'GET', reply: new Response('{', { status: 200, headers: { 'content-type': 'application/json' } }), calls: 4 },
  ])('$method $headers meeting $reply.status is sent $calls time(s)', async ({ method, headers, reply, calls }) => {
    replies = [reply];
    const { error } = await settle(apiRequest('/x', { method, headers, body: { a: 1 } }));
    expect(error).toBeInstanceOf(APIClientError);
    expect(sent).toHaveLength(calls);
  });

  it('returns the body of the first attempt that succeeds and the last failure otherwise', async () => {
    replies = [json(503, { message: 'first' }), json(200, { ok: true })];
    expect((await settle(apiGet('/x'))).value).toEqual({ ok: true });
    sent = [];
    replies = [json(503, { message: 'one' }), json(502, { message: 'two' }), json(500, { message: 'three' }), json(504, { message: 'four' })];
    const { error } = await settle(apiGet('/x'));
    expect(error).toMatchObject({ statusCode: 504, message: 'four' });
  });

  it.each([
    { random: 0, waits: [0, 0, 0] },
    { random: 0.5, waits: [150, 300, 600] },
    { random: 0.9999, waits: [299, 599, 1199] },
  ])('backs off with full jitter (random $random)', async ({ random, waits }) => {
    vi.mocked(Math.random).mockReturnValue(random);
    replies = [json(503, {})];
    await settle(apiGet('/x'));
    expect(sent.slice(1).map((s, i) => s.at - sent[i].at)).toEqual(waits);
  });

  it.each([
    { title: '2 seconds', header: '2', wait: 2000 },
    { title: '20 seconds, capped', header: '20', wait: 8000 },
    { title: '0 seconds', header: '0', wait: 0 },
    { title: 'a date 5 s ahead', header: 'date+5000', wait: 5000 },
    { title: 'a date a minute ahead, capped', header: 'date+60000', wait: 8000 },
    { title: 'a date in the past', header: 'date-60000', wait: 0 },
    { title: 'a text that is neither', header: 'soon', wait: 150 },
  ])('waits for Retry-After of $title', async ({ header, wait }) => {
    const value = header.startsWith('date')
      ? new Date(Date.now() + Number(header.slice(4))).toUTCString()
      : header;
    replies = [json(503, {}, { 'Retry-After': value }), json(200, {})];
    await settle(apiGet('/x'));
    expect(sent).toHaveLength(2);
    expect(sent[1].at - sent[0].at).toBe(wait);
  });
});

describe('concurrency', () => {
  it('keeps six requests in flight and starts the seventh when one has finished all its attempts', async () => {
    const release: Record<string, (r: Response) => void> = {};
    vi.mocked(fetch).mockImplementation((url) => {
      const path = new URL(String(url)).pathname;
      sent.push({ url: path, init: {}, at: Date.now() });
      return new Promise<Response>((resolve) => {
        release[path] = resolve;
      });
    });
    const calls = [1, 2, 3, 4, 5, 6, 7].map((n) => apiGet(`/r${n}`).catch(() => undefined));
    await vi.advanceTimersByTimeAsync(0);
    expect(sent.map((s) => s.url)).toEqual(['/r1', '/r2', '/r3', '/r4', '/r5', '/r6']);
    expect(apiSemaphore.pending).toBe(1);

    release['/r1'](json(503, {}));
    await vi.advanceTimersByTimeAsync(150);
    expect(sent.map((s) => s.url).at(-1)).toBe('/r1');
    expect(sent.some((s) => s.url === '/r7')).toBe(false);

    release['/r1'](json(200, {}));
    await vi.advanceTimersByTimeAsync(0);
    expect(sent.map((s) => s.url).at(-1)).toBe('/r7');
    for (const n of [2, 3, 4, 5, 6, 7]) release[`/r${n}`](json(200, {}));
    await Promise.all(calls);
    expect(apiSemaphore.free).toBe(6);
  });

  it('asks for the token before it queues for a permit', async () => {
    replies = [hangUntilAborted];
    const tokenCalls: number[] = [];
    setAuthTokenProvider(async () => {
      tokenCalls.push(tokenCalls.length);
      return 't';
    });
    const calls = Array.from({ length: 8 }, () => apiPost('/hang', {}).catch(() => undefined));
    await vi.advanceTimersByTimeAsync(0);
    expect(tokenCalls).toHaveLength(8);
    expect(apiSemaphore.pending).toBe(2);
    await vi.runAllTimersAsync();
    await Promise.all(calls);
  });
});

describe('401 handling', () => {
  let expired: number;
  const onExpired = () => {
    expired += 1;
  };

  beforeEach(() => {
    expired = 0;
    window.addEventListener('auth:session-expired', onExpired);
  });
  afterEach(() => window.removeEventListener('auth:session-expired', onExpired));

  it.each<{
    title: string;
    token: string | null;
    requiresAuth?: boolean;
    refresh?: () => Promise<unknown>;
    replies: Reply[];
    sends: number;
    refreshes: number;
    events: number;
    outcome: unknown;
  }>([
    {
      title: 'refresh and repeat succeed',
      token: 'old',
      refresh: async () => 'new',
      replies: [json(401, {}), json(200, { id: 1 })],
      sends: 2,
      refreshes: 1,
      events: 0,
      outcome: { id: 1 },
    },
    {
      title: 'refresh yields nothing',
      token: 'old',
      refresh: async () => null,
      replies: [json(401, {})],
      sends: 1,
      refreshes: 1,
      events: 1,
      outcome: 401,
    },
    {
      title: 'refresh throws',
      token: 'old',
      refresh: async () => {
        throw new Error('NotAuthorizedException');
      },
      replies: [json(401, {})],
      sends: 1,
      refreshes: 1,
      events: 1,
      outcome: 401,
    },
    {
      title: 'the refresh cannot reach the identity provider: no expiry, the transport failure, repeated like one',
      token: 'old',
      refresh: async () => {
        throw new APIClientError("Couldn't reach the server.", 0, 'NETWORK_ERROR');
      },
      replies: [json(401, {})],
      sends: 4,
      refreshes: 4,
      events: 0,
      outcome: 0,
    },
    { title: 'no refresh provider', token: 'old', replies: [json(401, {})], sends: 1, refreshes: 0, events: 1, outcome: 401 },
    {
      title: 'the repeat meets 401 again',
      token: 'old',
      refresh: async () => 'new',
      replies: [json(401, {}), json(401, {})],
      sends: 2,
      refreshes: 1,
      events: 1,
      outcome: 401,
    },
    {
      title: 'the repeat fails otherwise',
      token: 'old',
      refresh: async () => 'new',
      replies: [json(401, {}), json(403, {})],
      sends: 2,
      refreshes: 1,
      events: 0,
      outcome: 403,
    },
    {
      title: 'a request sent without a token',
      token: null,
      refresh: async () => 'new',
      replies: [json(401, {})],
      sends: 1,
      refreshes: 0,
      events: 0,
      outcome: 401,
    },
    {
      title: 'an unauthenticated request',
      token: 'old',
      requiresAuth: false,
      refresh: async () => 'new',
      replies: [json(401, {})],
      sends: 1,
      refreshes: 0,
      events: 0,
      outcome: 401,
    },
  ])('$title', async ({ token, requiresAuth, refresh, replies: given, sends, refreshes, events, outcome }) => {
    let current = token;
    let refreshCalls = 0;
    setAuthTokenProvider(async () => current);
    let tenant = 'w1';
    setTenantProvider(() => tenant);
    if (refresh) {
      setRefreshProvider(async () => {
        refreshCalls += 1;
        const answer = await refresh();
        current = 'new';
        tenant = 'w2';
        return answer;
      });
    }
    replies = given;
    const { value, error } = await settle(apiRequest('/x', { requiresAuth }));
    expect(sent).toHaveLength(sends);
    expect(refreshCalls).toBe(refreshes);
    expect(expired).toBe(events);
    if (typeof outcome === 'number') expect(error?.statusCode).toBe(outcome);
    else expect(value).toEqual(outcome);
    if (sends === 2) {
      expect(headerOf(sent[1], 'Authorization')).toBe('Bearer new');
      expect(headerOf(sent[1], 'X-Tenant-ID')).toBe('w2');
    }
  });

  it('sends the refreshed headers on later repeats of the same call', async () => {
    let current = 'old';
    setAuthTokenProvider(async () => current);
    setRefreshProvider(async () => {
      current = 'new';
      return current;
    });
    replies = [json(401, {}), json(503, {}), json(200, { ok: 1 })];
    const { value } = await settle(apiGet('/x'));
    expect(value).toEqual({ ok: 1 });
    expect(sent.map((s) => headerOf(s, 'Authorization'))).toEqual(['Bearer old', 'Bearer new', 'Bearer new']);
  });
});

describe('error bodies', () => {
  it.each<{ title: string; reply: Response; expected: Partial<APIClientError> }>([
    {
      title: 'a validation list',
      reply: json(422, { detail: [{ loc: ['body', 'name'], msg: 'field required', type: 'missing' }] }),
      expected: {
        statusCode: 422,
        errorCode: 'validation_error',
        message: 'body.name: field required',
        details: [{ loc: ['body', 'name'], msg: 'field required', type: 'missing' }],
      },
    },
    {
      title: 'a validation list with gaps',
      reply: json(422, { detail: [{ loc: ['body', null, 'sku'], msg: 'taken' }, { msg: 'whole body' }, { loc: ['query'] }, {}, null] }),
      expected: { errorCode: 'validation_error', message: 'body.sku: taken; whole body; query' },
    },
    { title: 'an empty validation list', reply: json(422, { detail: [] }), expected: { message: 'Validation failed', errorCode: 'validation_error' } },
    {
      title: 'a detail record with message and code',
      reply: json(400, { detail: { message: 'SKU already used', error_code: 'SKU_TAKEN', details: { sku: 'A1' } } }),
      expected: { statusCode: 400, message: 'SKU already used', errorCode: 'SKU_TAKEN', details: { sku: 'A1' } },
    },
    {
      title: 'message, error and details at the top',
      reply: json(409, { message: 'Changed since you opened it', error: 'CONFLICT', details: { row_version: 4 } }),
      expected: { message: 'Changed since you opened it', errorCode: 'CONFLICT', details: { row_version: 4 } },
    },
    { title: 'a detail text', reply: json(404, { detail: 'Product not found' }), expected: { message: 'Product not found', errorCode: undefined } },
    {
      title: 'an empty message and error',
      reply: json(403, { message: '', error: '', error_code: 'NO_ACCESS' }, {}, 'Forbidden'),
      expected: { message: 'HTTP 403: Forbidden', errorCode: 'NO_ACCESS' },
    },
    { title: 'a null JSON body', reply: json(400, null, {}, 'Bad Request'), expected: { message: 'HTTP 400: Bad Request', errorCode: undefined } },
    {
      title: 'a text body with a status text',
      reply: text(500, 'upstream exploded', 'Internal Server Error'),
      expected: { statusCode: 500, message: 'HTTP 500: Internal Server Error', errorCode: undefined, details: undefined },
    },
    { title: 'a text body without status text', reply: text(500, 'oops'), expected: { message: 'HTTP 500' } },
    {
      title: 'request id and retry-after headers',
      reply: json(429, { message: 'Slow down' }, { 'X-Request-ID': 'req-42', 'Retry-After': '3' }),
      expected: { message: 'Slow down', requestId: 'req-42', retryAfterMs: 3000 },
    },
  ])('$title', async ({ reply, expected }) => {
    replies = [reply];
    const { error } = await settle(apiPost('/x', {}));
    expect(error).toBeInstanceOf(APIClientError);
    expect(error).toMatchObject(expected);
  });
});

describe('conditional GETs', () => {
  it.each<{ title: string; held?: string; reply: Response; value: unknown; answer: { notModified: boolean; etag: string | null } }>([
    {
      title: 'a held answer still current: 304, no body',
      held: '"v3"',
      reply: new Response(null, { status: 304, headers: { etag: '"v3"' } }),
      value: undefined,
      answer: { notModified: true, etag: '"v3"' },
    },
    {
      title: 'a held answer out of date: the new body and its validator',
      held: '"v3"',
      reply: json(200, [{ id: 1 }], { etag: '"v4"' }),
      value: [{ id: 1 }],
      answer: { notModified: false, etag: '"v4"' },
    },
    { title: 'nothing held: a plain GET', reply: json(200, [], { etag: '"v1"' }), value: [], answer: { notModified: false, etag: '"v1"' } },
    { title: 'an answer without a validator', held: '"v3"', reply: json(200, []), value: [], answer: { notModified: false, etag: null } },
  ])('$title', async ({ held, reply, value, answer }) => {
    replies = [reply];
    const conditional = { ifNoneMatch: held };
    expect((await settle(apiGet('/items', undefined, { conditional }))).value).toEqual(value);
    expect(headerOf(sent[0], 'If-None-Match')).toBe(held);
    expect(conditional).toMatchObject(answer);
  });
});
