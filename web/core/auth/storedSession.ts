import type { AuthTokens } from './AuthTokens';
import type { AuthUser } from './AuthUser';
import { createSessionRefresh } from './createSessionRefresh';
import { isTokenValid } from './isTokenValid';
import { sessionTokenStore as store } from './sessionTokenStore';
import { userFromIdToken } from './userFromIdToken';

// One for the app: restoring at start and refreshing later go through the same stored tokens.
export const sessionRefresh = createSessionRefresh(store);

export async function storeTokens(tokens: AuthTokens, username: string): Promise<void> {
  await store.set('id_token', tokens.idToken);
  await store.set('access_token', tokens.accessToken);
  await store.set('refresh_token', tokens.refreshToken);
  await store.set('username', username);
}

/** The stored tokens of the signed-in user, when all three are there. */
export async function storedSession(): Promise<{ username: string; tokens: AuthTokens } | null> {
  const [username, idToken, accessToken, refreshToken] = await Promise.all([
    store.get('username'),
    store.get('id_token'),
    store.get('access_token'),
    store.get('refresh_token'),
  ]);
  if (!username || !idToken || !accessToken || !refreshToken) return null;
  return { username, tokens: { idToken, accessToken, refreshToken } };
}

/** The stored session's user, refreshed first when the access token is gone or expired; null signs out. */
export async function restoredUser(): Promise<AuthUser | null> {
  if (!(await store.hasTokens())) return null;
  const accessToken = await store.get('access_token');
  if (!accessToken || !isTokenValid(accessToken)) {
    // Only a refused refresh ends the session: starting offline keeps it for when the service answers.
    if ((await sessionRefresh.refreshStoredSession()) === 'refused') {
      await store.clearAll();
      return null;
    }
  }
  const idToken = await store.get('id_token');
  const user = idToken ? userFromIdToken(idToken) : null;
  if (!user) await store.clearAll();
  return user;
}
