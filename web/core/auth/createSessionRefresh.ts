import type { AuthTokens } from './AuthTokens';
import type { TokenStore } from './tokenStore';

/**
 * "refused": the identity provider turned the refresh token down (or none is stored), so the session is over.
 * "unavailable": it could not answer (offline, unreachable, failing); the tokens stay for a later try.
 */
export type RefreshOutcome = 'refreshed' | 'refused' | 'unavailable';

export interface SessionRefresh {
  refreshStoredSession(): Promise<RefreshOutcome>;
  /** Every caller during a running refresh shares it; the next call after it settles starts a new one. */
  refreshTokensOnce(): Promise<RefreshOutcome>;
}

function isRefusal(failure: unknown): boolean {
  return (failure as { code?: unknown } | null)?.code === 'NotAuthorizedException';
}

/** The identity provider's library arrives with the first refresh. */
async function refreshWithProvider(username: string, refreshToken: string): Promise<AuthTokens> {
  const { cognitoRefreshSession } = await import('./cognitoRefreshSession');
  return cognitoRefreshSession(username, refreshToken);
}

export function createSessionRefresh(
  store: TokenStore,
  refresh: (username: string, refreshToken: string) => Promise<AuthTokens> = refreshWithProvider,
): SessionRefresh {
  let running: Promise<RefreshOutcome> | null = null;

  async function refreshStoredSession(): Promise<RefreshOutcome> {
    const refreshToken = await store.get('refresh_token');
    const username = await store.get('username');
    if (!refreshToken || !username) return 'refused';
    let tokens: AuthTokens;
    try {
      tokens = await refresh(username, refreshToken);
    } catch (failure) {
      return isRefusal(failure) ? 'refused' : 'unavailable';
    }
    await store.set('id_token', tokens.idToken);
    await store.set('access_token', tokens.accessToken);
    return 'refreshed';
  }

  function refreshTokensOnce(): Promise<RefreshOutcome> {
    running ??= refreshStoredSession().finally(() => {
      running = null;
    });
    return running;
  }

  return { refreshStoredSession, refreshTokensOnce };
}
