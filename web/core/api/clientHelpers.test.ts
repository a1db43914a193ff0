// @vitest-environment node
import { afterEach, describe, expect, it, vi } from 'vitest';
import { API_CONFIG } from './apiConfig';
import { apiGetBlob } from './apiGetBlob';
import { setAuthTokenProvider, setTenantProvider } from './authProviders';
import { errorFromResponse } from './errorFromResponse';
import { normalizeBaseUrl } from './normalizeBaseUrl';
import { unwrapList } from './unwrapList';

describe('normalizeBaseUrl', () => {
  it.each([
    ['https://api.test', 'https://api.test'],
    ['https://api.test/', 'https://api.test'],
    ['https://api.test//', 'https://api.test'],
    ['https://api.test/api/v1', 'https://api.test'],
    ['https://api.test/api/v1/', 'https://api.test'],
    ['https://api.test/api/v1/api/v1', 'https://api.test/api/v1'],
    ['https://api.test/api/v2', 'https://api.test/api/v2'],
    ['', ''],
  ])('%s → %s', (raw, base) => {
    expect(normalizeBaseUrl(raw)).toBe(base);
  });
});

describe('unwrapList', () => {
  it.each<{ value: unknown; list: unknown[] }>([
    { value: [1, 2], list: [1, 2] },
    { value: { items: ['a'] }, list: ['a'] },
    { value: { results: ['a'] }, list: [] },
    { value: { items: 'a' }, list: [] },
    { value: null, list: [] },
    { value: 'items', list: [] },
    { value: 3, list: [] },
  ])('$value → $list', ({ value, list }) => {
    expect(unwrapList(value)).toEqual(list);
  });
});

describe('errorFromResponse with a plain header map', () => {
  it('reads headers by a key compared ignoring case', () => {
    const error = errorFromResponse(503, { 'x-request-id': 'r9', 'RETRY-AFTER': '4' }, { message: 'busy' }, 'Service Unavailable');
    expect(error).toMatchObject({ requestId: 'r9', retryAfterMs: 4000, message: 'busy', statusCode: 503 });
  });

  it('treats missing headers as none', () => {
    expect(errorFromResponse(500, null, null, '')).toMatchObject({ requestId: undefined, retryAfterMs: undefined, message: 'HTTP 500' });
  });
});

describe('apiGetBlob', () => {
  afterEach(() => {
    vi.unstubAllGlobals();
    setAuthTokenProvider(undefined);
    setTenantProvider(undefined);
  });

  it.each<{ title: string; token: string | null; tenant: string | null; headers: Record<string, string> }>([
    { title: 'with token and tenant', token: 't', tenant: 'w', headers: { Authorization: 'Bearer t', 'X-Tenant-ID': 'w' } },
    { title: 'without token', token: null, tenant: 'w', headers: {} },
  ])('sends a bare GET $title', async ({ token, tenant, headers }) => {
    setAuthTokenProvider(async () => token);
    setTenantProvider(() => tenant);
    const fetchMock = vi.fn(async () => new Response('%PDF', { status: 200 }));
    vi.stubGlobal('fetch', fetchMock);
    const blob = await apiGetBlob('/api/v1/invoices/1/pdf');
    expect(await blob.text()).toBe('%PDF');
    expect(fetchMock).toHaveBeenCalledWith(`${API_CONFIG.baseURL}/api/v1/invoices/1/pdf`, { method: 'GET', headers });
  });

  it('rejects a failed status once, without repeating', async () => {
    const fetchMock = vi.fn(async () => new Response('x', { status: 503 }));
    vi.stubGlobal('fetch', fetchMock);
    await expect(apiGetBlob('/f')).rejects.toMatchObject({ message: 'Request failed (HTTP 503)', statusCode: 503 });
    expect(fetchMock).toHaveBeenCalledTimes(1);
  });
});
