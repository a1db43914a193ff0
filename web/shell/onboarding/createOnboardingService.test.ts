// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { APIClientError } from '../../core/api/APIClientError';
import { setAuthTokenProvider } from '../../core/api/authProviders';
import { createOnboardingService } from './createOnboardingService';

interface Sent {
  method: string;
  url: URL;
  key?: string;
  body?: unknown;
}
let sent: Sent[];
let replies: Array<() => Response | Promise<Response>>;
const json = (status: number, body: unknown) => () => new Response(JSON.stringify(body), { status, headers: { 'content-type': 'application/json' } });

beforeEach(() => {
  vi.useFakeTimers();
  vi.spyOn(Math, 'random').mockReturnValue(0);
  sent = [];
  replies = [json(201, { id: 'w-new' })];
  setAuthTokenProvider(async () => 'id-token');
  vi.stubGlobal(
    'fetch',
    vi.fn(async (url: string, init: RequestInit) => {
      const headers = init.headers as Record<string, string>;
      sent.push({ method: init.method!, url: new URL(url), key: headers['Idempotency-Key'], body: init.body ? JSON.parse(String(init.body)) : undefined });
      return (replies.length > 1 ? replies.shift()! : replies[0])();
    }),
  );
});
afterEach(() => {
  setAuthTokenProvider(undefined);
  vi.unstubAllGlobals();
  vi.useRealTimers();
  vi.restoreAllMocks();
});

async function settle<T>(promise: Promise<T>): Promise<{ value?: T; error?: unknown }> {
  const outcome = promise.then(
    (value) => ({ value }),
    (error: unknown) => ({ error }),
  );
  await vi.runAllTimersAsync();
  return outcome;
}

describe('creating a workspace', () => {
  it('keeps one key per exact body: a repeat after a lost answer is the same request, another name is a new one', async () => {
    const created = vi.fn(async () => undefined);
    const service = createOnboardingService({ onWorkspaceCreated: created });
    replies = [() => Promise.reject(new TypeError('Failed to fetch')), json(201, { id: 'w-new' })];
    expect(await settle(service.createWorkspace({ name: 'North Star', slug: 'north-star' }))).toEqual({ value: { id: 'w-new' } });
    replies = [json(201, { id: 'w-new' })];
    await settle(service.createWorkspace({ name: 'North Star', slug: 'north-star' }));
    await settle(service.createWorkspace({ name: 'North Star Shop', slug: 'north-star' }));
    expect(sent.map((request) => [request.method, request.url.pathname, request.body])).toEqual([
      ['POST', '/api/v1/workspaces', { name: 'North Star', slug: 'north-star' }],
      ['POST', '/api/v1/workspaces', { name: 'North Star', slug: 'north-star' }],
      ['POST', '/api/v1/workspaces', { name: 'North Star', slug: 'north-star' }],
      ['POST', '/api/v1/workspaces', { name: 'North Star Shop', slug: 'north-star' }],
    ]);
    const [first, retried, pressedAgain, renamed] = sent.map((request) => request.key);
    expect(first).toMatch(/^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
    expect([retried, pressedAgain]).toEqual([first, first]);
    expect(renamed).not.toBe(first);
    expect(created.mock.calls).toEqual([['w-new'], ['w-new'], ['w-new']]);
  });

  it('passes a taken ID on as the client’s 409 and tells nobody', async () => {
    const created = vi.fn(async () => undefined);
    replies = [json(409, { error: 'slug_taken', message: 'That workspace ID is already taken.' })];
    const { error } = await settle(createOnboardingService({ onWorkspaceCreated: created }).createWorkspace({ name: 'H', slug: 'harbor-goods' }));
    expect(error).toBeInstanceOf(APIClientError);
    expect(error).toMatchObject({ statusCode: 409, errorCode: 'slug_taken' });
    expect(created).not.toHaveBeenCalled();
  });

  it('renames with PATCH on the encoded id and reports the id again', async () => {
    const created = vi.fn(async () => undefined);
    replies = [json(200, {})];
    await settle(createOnboardingService({ onWorkspaceCreated: created }).updateWorkspace({ id: 'w/1?', name: 'N', slug: 'n' }));
    expect(sent[0]).toMatchObject({ method: 'PATCH', body: { name: 'N', slug: 'n' } });
    expect(sent[0].url.pathname).toBe('/api/v1/workspaces/w%2F1%3F');
    expect(created).toHaveBeenCalledWith('w/1?');
  });
});

describe('the availability of an ID', () => {
  it.each<[string, unknown, boolean | 'rejects']>([
    ['free', { available: true }, true],
    ['taken', { available: false, reason: 'taken' }, false],
    ['reserved', { available: false, reason: 'reserved' }, false],
    ['an answer without a verdict', { reason: 'taken' }, 'rejects'],
    ['a verdict as text', { available: 'true' }, 'rejects'],
  ])('%s', async (_title, answer, outcome) => {
    replies = [json(200, answer)];
    const result = await settle(createOnboardingService({ onWorkspaceCreated: async () => undefined }).isSlugAvailable('north star&x'));
    expect(sent[0].url.pathname).toBe('/api/v1/workspaces/availability');
    expect(sent[0].url.searchParams.get('slug')).toBe('north star&x');
    if (outcome === 'rejects') expect(result).toHaveProperty('error');
    else expect(result).toEqual({ value: outcome });
  });
});
