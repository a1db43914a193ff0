import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { APIClientError } from '../api/APIClientError';
import type { AuthTokens } from './AuthTokens';
import { createBearerTokenProvider } from './createBearerTokenProvider';
import { createRefreshProvider } from './createRefreshProvider';
import { createSessionRefresh, type RefreshOutcome } from './createSessionRefresh';
import { createWebTokenStore } from './createWebTokenStore';
import { decodeJwtPayload } from './decodeJwtPayload';
import { unsignedJwt } from './testing/unsignedJwt';

const NOW = 1_750_000_000;
const idToken = (ahead: number, tag = 'old') => unsignedJwt({ sub: 'u1', exp: NOW + ahead, tag });

type Refresh = (username: string, refreshToken: string) => Promise<AuthTokens>;

function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (failure: unknown) => void;
  const promise = new Promise<T>((res, rej) => {
    resolve = res;
    reject = rej;
  });
  return { promise, resolve, reject };
}

async function signedInStore(idAhead: number) {
  const store = createWebTokenStore();
  await store.set('id_token', idToken(idAhead));
  await store.set('access_token', 'access-old');
  await store.set('refresh_token', 'refresh-1');
  await store.set('username', 'olivia');
  return store;
}

const refreshed = (): AuthTokens => ({ idToken: idToken(3600, 'new'), accessToken: 'access-new', refreshToken: 'ignored' });
const failure = (code: string) => Object.assign(new Error(code), { code });

beforeEach(() => {
  localStorage.clear();
  vi.useFakeTimers();
  vi.setSystemTime(NOW * 1000);
});
afterEach(() => vi.useRealTimers());

describe('refreshing the stored session', () => {
  it.each<{ title: string; refresh: Refresh; outcome: RefreshOutcome; idTag: string }>([
    { title: 'new tokens are stored, the refresh token stays', refresh: async () => refreshed(), outcome: 'refreshed', idTag: 'new' },
    { title: 'a refused refresh token', refresh: () => Promise.reject(failure('NotAuthorizedException')), outcome: 'refused', idTag: 'old' },
    { title: 'an unreachable provider', refresh: () => Promise.reject(failure('NetworkError')), outcome: 'unavailable', idTag: 'old' },
    { title: 'a failing provider', refresh: () => Promise.reject(failure('InternalErrorException')), outcome: 'unavailable', idTag: 'old' },
    { title: 'a failure without a code', refresh: () => Promise.reject(new TypeError('boom')), outcome: 'unavailable', idTag: 'old' },
  ])('$title', async ({ refresh, outcome, idTag }) => {
    const store = await signedInStore(100);
    const session = createSessionRefresh(store, refresh);
    expect(await session.refreshStoredSession()).toBe(outcome);
    expect(decodeJwtPayload((await store.get('id_token'))!).tag).toBe(idTag);
    expect(await store.get('refresh_token')).toBe('refresh-1');
  });

  it.each(['refresh_token', 'username'] as const)('is refused without a stored %s and asks nobody', async (missing) => {
    const store = await signedInStore(100);
    await store.remove(missing);
    const refresh = vi.fn<Refresh>();
    expect(await createSessionRefresh(store, refresh).refreshStoredSession()).toBe('refused');
    expect(refresh).not.toHaveBeenCalled();
  });

  it('passes the stored user name and refresh token', async () => {
    const store = await signedInStore(100);
    const refresh = vi.fn<Refresh>(async () => refreshed());
    await createSessionRefresh(store, refresh).refreshStoredSession();
    expect(refresh).toHaveBeenCalledWith('olivia', 'refresh-1');
  });
});

describe('one refresh at a time', () => {
  it('ten requests with a token about to expire cause one refresh and all send the new token', async () => {
    const store = await signedInStore(250);
    const answer = deferred<AuthTokens>();
    const refresh = vi.fn<Refresh>(() => answer.promise);
    const session = createSessionRefresh(store, refresh);
    const provider = createBearerTokenProvider({ store, refreshTokensOnce: session.refreshTokensOnce, expireSession: vi.fn() });
    const tokens = Array.from({ length: 10 }, () => provider());
    await vi.waitFor(() => expect(refresh).toHaveBeenCalledTimes(1));
    answer.resolve(refreshed());
    expect(new Set(await Promise.all(tokens))).toEqual(new Set([refreshed().idToken]));
    expect(refresh).toHaveBeenCalledTimes(1);
  });

  it('starts a new refresh once the shared one has settled, even after a failure', async () => {
    const store = await signedInStore(250);
    const refresh = vi.fn<Refresh>().mockRejectedValueOnce(failure('NetworkError')).mockResolvedValueOnce(refreshed());
    const session = createSessionRefresh(store, refresh);
    const [first, second] = await Promise.all([session.refreshTokensOnce(), session.refreshTokensOnce()]);
    expect([first, second]).toEqual(['unavailable', 'unavailable']);
    expect(await session.refreshTokensOnce()).toBe('refreshed');
    expect(refresh).toHaveBeenCalledTimes(2);
  });
});

describe('the bearer token', () => {
  it.each<{ title: string; stored: string | null; outcome?: RefreshOutcome; token: string | null | 'unavailable'; refreshes: number; expires: number }>([
    { title: 'none stored', stored: null, token: null, refreshes: 0, expires: 0 },
    { title: '350 s left: the token as it is', stored: idToken(350), token: idToken(350), refreshes: 0, expires: 0 },
    { title: '250 s left: refreshed first', stored: idToken(250), outcome: 'refreshed', token: refreshed().idToken, refreshes: 1, expires: 0 },
    { title: 'expired: refreshed first', stored: idToken(-5), outcome: 'refreshed', token: refreshed().idToken, refreshes: 1, expires: 0 },
    { title: 'a refused refresh ends the session and sends no token', stored: idToken(250), outcome: 'refused', token: null, refreshes: 1, expires: 1 },
    {
      title: 'an unreachable provider with 250 s left: the old token, the session stays',
      stored: idToken(250),
      outcome: 'unavailable',
      token: idToken(250),
      refreshes: 1,
      expires: 0,
    },
    {
      title: 'an unreachable provider with an expired token: the request fails as unavailable, the session stays',
      stored: idToken(-5),
      outcome: 'unavailable',
      token: 'unavailable',
      refreshes: 1,
      expires: 0,
    },
    { title: 'a token that does not decode goes unchanged', stored: 'not-a-jwt', token: 'not-a-jwt', refreshes: 0, expires: 0 },
    { title: 'a token without exp goes unchanged', stored: unsignedJwt({ sub: 'u' }), token: unsignedJwt({ sub: 'u' }), refreshes: 0, expires: 0 },
    { title: 'exp 0 counts as none', stored: unsignedJwt({ exp: 0 }), token: unsignedJwt({ exp: 0 }), refreshes: 0, expires: 0 },
  ])('$title', async ({ stored, outcome, token, refreshes, expires }) => {
    const store = createWebTokenStore();
    if (stored) await store.set('id_token', stored);
    const refreshTokensOnce = vi.fn(async () => {
      if (outcome === 'refreshed') await store.set('id_token', refreshed().idToken);
      return outcome ?? 'refused';
    });
    const expireSession = vi.fn(async () => store.clearAll());
    const provider = createBearerTokenProvider({ store, refreshTokensOnce, expireSession });
    const result = await provider().catch((error: unknown) => error);
    if (token === 'unavailable') {
      expect(result).toBeInstanceOf(APIClientError);
      expect(result).toMatchObject({ statusCode: 0, errorCode: 'NETWORK_ERROR' });
    } else {
      expect(result).toBe(token);
    }
    expect(refreshTokensOnce).toHaveBeenCalledTimes(refreshes);
    expect(expireSession).toHaveBeenCalledTimes(expires);
    if (outcome === 'unavailable') expect(await store.get('id_token')).toBe(stored);
  });
});

describe('the refresh after a 401', () => {
  it.each<{ outcome: RefreshOutcome; result: string | null | 'unavailable'; expires: number }>([
    { outcome: 'refreshed', result: 'access-new', expires: 0 },
    { outcome: 'refused', result: null, expires: 1 },
    { outcome: 'unavailable', result: 'unavailable', expires: 0 },
  ])('$outcome gives $result', async ({ outcome, result, expires }) => {
    const store = await signedInStore(100);
    const refreshTokensOnce = vi.fn(async () => {
      if (outcome === 'refreshed') await store.set('access_token', 'access-new');
      return outcome;
    });
    const expireSession = vi.fn(async () => undefined);
    const answer = await createRefreshProvider({ store, refreshTokensOnce, expireSession })().catch((error: unknown) => error);
    if (result === 'unavailable') expect(answer).toMatchObject({ statusCode: 0 });
    else expect(answer).toBe(result);
    expect(expireSession).toHaveBeenCalledTimes(expires);
  });
});
