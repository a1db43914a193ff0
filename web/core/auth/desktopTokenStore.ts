import { storedKey } from './storedKey';
import { TOKEN_KEYS } from './tokenKeys';
import type { TokenStore } from './tokenStore';

/** Inside the desktop host every entry lives in local storage, so a session survives restarts. */
export const desktopTokenStore: TokenStore = {
  async get(key) {
    return localStorage.getItem(storedKey(key));
  },
  async set(key, value) {
    localStorage.setItem(storedKey(key), value);
  },
  async remove(key) {
    localStorage.removeItem(storedKey(key));
  },
  async clearAll() {
    for (const key of TOKEN_KEYS) localStorage.removeItem(storedKey(key));
  },
  async hasTokens() {
    return TOKEN_KEYS.some((key) => localStorage.getItem(storedKey(key)) !== null);
  },
};
