// @vitest-environment node
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { apiRequest } from '../api/apiRequest';
import { classicDelete, classicGet, classicPost, classicPut, classicRequest } from './classicMethods';

vi.mock('../api/apiRequest', () => ({ apiRequest: vi.fn(async () => null) }));

const MARKER = 'application/vnd.qmh.classic+json';

beforeEach(() => vi.mocked(apiRequest).mockClear());

describe('the older screens’ requests', () => {
  it.each([
    ['GET with its query', () => classicGet('/p', { limit: 2 }), { method: 'GET', params: { limit: 2 } }],
    ['POST with its body', () => classicPost('/p', { a: 1 }), { method: 'POST', body: { a: 1 } }],
    ['PUT with its body', () => classicPut('/p/1', { a: 2 }), { method: 'PUT', body: { a: 2 } }],
    ['DELETE', () => classicDelete('/p/1'), { method: 'DELETE' }],
    ['a request of its own', () => classicRequest('/p', { params: { q: 'x' } }), { params: { q: 'x' } }],
  ])('%s asks for the older shape', async (_, send, expected) => {
    await send();
    const [path, options] = vi.mocked(apiRequest).mock.calls[0];
    expect(path).toMatch(/^\/p/);
    expect(options).toMatchObject({ ...expected, headers: { Accept: MARKER } });
  });

  it('keeps the caller’s headers and puts its own Accept over one the caller gave', async () => {
    await classicPost('/p', {}, { headers: { 'Idempotency-Key': 'k1', Accept: 'application/json' } });
    expect(vi.mocked(apiRequest).mock.calls[0][1]?.headers).toEqual({ 'Idempotency-Key': 'k1', Accept: MARKER });
  });
});
