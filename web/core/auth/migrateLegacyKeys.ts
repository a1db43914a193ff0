import { storedKey } from './storedKey';
import { LEGACY_TOKEN_KEY_PREFIX, TOKEN_KEYS } from './tokenKeys';

/** Moves the token entries of an earlier build; a current value wins, and the old key goes either way. */
export function migrateLegacyKeys(): void {
  if (typeof localStorage === 'undefined') return;
  for (const key of TOKEN_KEYS) {
    try {
      const legacyKey = LEGACY_TOKEN_KEY_PREFIX + key;
      const legacy = localStorage.getItem(legacyKey);
      if (legacy === null) continue;
      if (localStorage.getItem(storedKey(key)) === null) localStorage.setItem(storedKey(key), legacy);
      localStorage.removeItem(legacyKey);
    } catch {
      // One unreadable entry must not keep the others from moving.
    }
  }
}
