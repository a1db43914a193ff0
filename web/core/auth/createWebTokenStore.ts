import { storedKey } from './storedKey';
import { TOKEN_KEYS } from './tokenKeys';
import type { TokenStore } from './tokenStore';

/** In a browser the access token stays in this store's memory; the other entries use local storage. */
export function createWebTokenStore(): TokenStore {
  let accessToken: string | null = null;
  const hasTokensNow = () => accessToken !== null || TOKEN_KEYS.some((key) => localStorage.getItem(storedKey(key)) !== null);
  return {
    async get(key) {
      return key === 'access_token' ? accessToken : localStorage.getItem(storedKey(key));
    },
    async set(key, value) {
      if (key === 'access_token') accessToken = value;
      else localStorage.setItem(storedKey(key), value);
    },
    async remove(key) {
      if (key === 'access_token') accessToken = null;
      else localStorage.removeItem(storedKey(key));
    },
    async clearAll() {
      accessToken = null;
      for (const key of TOKEN_KEYS) localStorage.removeItem(storedKey(key));
    },
    async hasTokens() {
      return hasTokensNow();
    },
    hasTokensNow,
  };
}
