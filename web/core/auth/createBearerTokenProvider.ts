import type { RefreshOutcome } from './createSessionRefresh';
import { decodeJwtPayload } from './decodeJwtPayload';
import { expiresWithin } from './expiresWithin';
import { isTokenValid } from './isTokenValid';
import { sessionUnavailableError } from './sessionUnavailableError';
import type { TokenStore } from './tokenStore';

interface Needs {
  store: TokenStore;
  refreshTokensOnce: () => Promise<RefreshOutcome>;
  expireSession: () => Promise<void>;
}

/** The REST client's bearer token: the ID token, refreshed first when it expires within the margin. */
export function createBearerTokenProvider({ store, refreshTokensOnce, expireSession }: Needs): () => Promise<string | null> {
  return async () => {
    const idToken = await store.get('id_token');
    if (!idToken) return null;
    let exp: unknown;
    try {
      exp = decodeJwtPayload(idToken).exp;
    } catch {
      return idToken;
    }
    if (typeof exp !== 'number' || exp === 0 || !expiresWithin(exp)) return idToken;
    const outcome = await refreshTokensOnce();
    if (outcome === 'refreshed') return (await store.get('id_token')) ?? idToken;
    if (outcome === 'refused') {
      await expireSession();
      return null;
    }
    // The provider could not answer: a token that still holds may get through; an expired one cannot.
    if (isTokenValid(idToken)) return idToken;
    throw sessionUnavailableError();
  };
}
