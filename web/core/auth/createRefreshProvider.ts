import type { RefreshOutcome } from './createSessionRefresh';
import { sessionUnavailableError } from './sessionUnavailableError';
import type { TokenStore } from './tokenStore';

interface Needs {
  store: TokenStore;
  refreshTokensOnce: () => Promise<RefreshOutcome>;
  expireSession: () => Promise<void>;
}

/** Called by the REST client after a 401: the new access token, or null once the session has ended. */
export function createRefreshProvider({ store, refreshTokensOnce, expireSession }: Needs): () => Promise<string | null> {
  return async () => {
    const outcome = await refreshTokensOnce();
    if (outcome === 'refreshed') return (await store.get('access_token')) ?? (await store.get('id_token'));
    if (outcome === 'refused') {
      await expireSession();
      return null;
    }
    throw sessionUnavailableError();
  };
}
