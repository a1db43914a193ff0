import { createWebTokenStore } from './createWebTokenStore';
import { desktopTokenStore } from './desktopTokenStore';
import { getPlatform } from './getPlatform';
import type { TokenKey } from './tokenKeys';

export interface TokenStore {
  get(key: TokenKey): Promise<string | null>;
  set(key: TokenKey, value: string): Promise<void>;
  remove(key: TokenKey): Promise<void>;
  /** Removes all four entries. */
  clearAll(): Promise<void>;
  /** True when any of the four entries is present. */
  hasTokens(): Promise<boolean>;
  /** What `hasTokens` would answer, when the store knows it without asking; undefined when it would have to ask. */
  hasTokensNow(): boolean | undefined;
}

/** The store of this platform; the authentication module asks once, so the choice holds for the page's life. */
export function tokenStore(): TokenStore {
  return getPlatform() === 'desktop' ? desktopTokenStore : createWebTokenStore();
}
