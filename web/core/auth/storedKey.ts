import { TOKEN_KEY_PREFIX, type TokenKey } from './tokenKeys';

export function storedKey(key: TokenKey): string {
  return TOKEN_KEY_PREFIX + key;
}
