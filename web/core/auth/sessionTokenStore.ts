import { migrateLegacyKeys } from './migrateLegacyKeys';
import { tokenStore } from './tokenStore';

// Once, when the module loads: an earlier build's entries move before the store is first read.
migrateLegacyKeys();

export const sessionTokenStore = tokenStore();
