import type { ICognitoStorage } from 'amazon-cognito-identity-js';

/**
 * Storage for the sign-in library's own copies of the tokens. Left to itself the library writes them
 * to local storage, where a refresh token would outlive sign-out; the token store is the only keeper.
 */
export function memoryStorage(): ICognitoStorage {
  const items = new Map<string, string>();
  return {
    setItem: (key, value) => void items.set(key, String(value)),
    getItem: (key) => items.get(key) ?? null,
    removeItem: (key) => void items.delete(key),
    clear: () => items.clear(),
  };
}
