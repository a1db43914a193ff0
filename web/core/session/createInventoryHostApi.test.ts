// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { APIClientError } from '../api/APIClientError';
import { apiRequest } from '../api/apiRequest';
import { setAuthTokenProvider } from '../api/authProviders';
import { createInventoryHostApi } from './createInventoryHostApi';

vi.mock('../api/apiRequest', () => ({ apiRequest: vi.fn() }));
const settings = vi.hoisted(() => ({ apiBaseUrl: 'https://api.example' }));
vi.mock('../config/buildSettings', () => ({ BUILD_SETTINGS: settings }));
const request = vi.mocked(apiRequest);

beforeEach(() => {
  request.mockReset();
  request.mockResolvedValue({ ok: true });
});

afterEach(() => {
  settings.apiBaseUrl = 'https://api.example';
});

const AVAILABLE = { configured: true, reachable: true, ready: true, needsWorkspace: false };

describe('createInventoryHostApi', () => {
  it('carries the workspace id and hands out the REST client bearer token', async () => {
    setAuthTokenProvider(async () => 'id-token-1');
    const session = createInventoryHostApi('ws-1');
    expect(session.tenantId).toBe('ws-1');
    expect(typeof session.accessToken).toBe('function');
    expect(await (session.accessToken as () => Promise<string | null>)()).toBe('id-token-1');
    setAuthTokenProvider(undefined);
    expect(await (session.accessToken as () => Promise<string | null>)()).toBeNull();
  });

  it.each<{ title: string; method: string | undefined; sent?: string; refused?: string }>([
    { title: 'no method is GET', method: undefined, sent: 'GET' },
    { title: 'lower case is upper-cased', method: 'patch', sent: 'PATCH' },
    { title: 'mixed case', method: 'Delete', sent: 'DELETE' },
    { title: 'PUT', method: 'PUT', sent: 'PUT' },
    { title: 'POST', method: 'post', sent: 'POST' },
    { title: 'HEAD is refused', method: 'HEAD', refused: 'Unsupported HTTP method for the Inventory module: HEAD' },
    { title: 'refusal quotes the method as given', method: 'options', refused: 'Unsupported HTTP method for the Inventory module: options' },
    { title: 'padded GET is not GET', method: ' GET', refused: 'Unsupported HTTP method for the Inventory module:  GET' },
    { title: 'empty text is not a default', method: '', refused: 'Unsupported HTTP method for the Inventory module: ' },
  ])('method: $title', async ({ method, sent, refused }) => {
    const call = createInventoryHostApi('ws').request!('/api/v1/products', { method });
    if (refused) {
      await expect(call).rejects.toThrow(refused);
      expect(request).not.toHaveBeenCalled();
    } else {
      await call;
      expect(request).toHaveBeenCalledWith('/api/v1/products', expect.objectContaining({ method: sent }));
    }
  });

  it.each<{ title: string; body: unknown; passed: unknown }>([
    { title: 'JSON text of an object becomes the object', body: '{"name":"Drill","quantity":3}', passed: { name: 'Drill', quantity: 3 } },
    { title: 'JSON text of a list', body: '["a"]', passed: ['a'] },
    { title: 'an object that is not text is dropped', body: { name: 'Drill' }, passed: undefined },
    { title: 'no body', body: undefined, passed: undefined },
  ])('body: $title', async ({ body, passed }) => {
    await createInventoryHostApi('ws').request!('/api/v1/x', { method: 'POST', body: body as string, headers: { 'Idempotency-Key': 'k' } });
    expect(request).toHaveBeenCalledWith('/api/v1/x', { method: 'POST', body: passed, headers: { 'Idempotency-Key': 'k' } });
  });

  it('refuses a body that is not JSON before any request', async () => {
    await expect(createInventoryHostApi('ws').request!('/api/v1/x', { method: 'POST', body: '{broken' })).rejects.toThrow(SyntaxError);
    expect(request).not.toHaveBeenCalled();
  });

  it('resolves with the client answer and rejects with its error unchanged', async () => {
    const session = createInventoryHostApi('ws');
    await expect(session.request!('/api/v1/x')).resolves.toEqual({ ok: true });
    const failure = new APIClientError('Gone', 404, 'not_found');
    request.mockRejectedValueOnce(failure);
    await expect(session.request!('/api/v1/x')).rejects.toBe(failure);
  });

  it.each<{ title: string; setting: string; getter: boolean; ai: boolean }>([
    { title: 'no API base URL', setting: '', getter: true, ai: false },
    { title: 'a blank API base URL', setting: '  ', getter: true, ai: false },
    { title: 'an API base URL that is only the AI path', setting: '/api/ai/', getter: true, ai: false },
    { title: 'an API base URL but no getter', setting: 'https://api.example', getter: false, ai: false },
    { title: 'an API base URL and a getter', setting: 'https://api.example/api/ai/', getter: true, ai: true },
  ])('ai member: $title', ({ setting, getter, ai }) => {
    settings.apiBaseUrl = setting;
    let latest = AVAILABLE;
    const session = createInventoryHostApi('ws', getter ? () => latest : undefined);
    expect('ai' in session).toBe(ai);
    if (ai) {
      latest = { ...AVAILABLE, reachable: false, ready: false };
      expect(session.ai!.availability()).toBe(latest);
    }
  });
});
