/** The token entries, in this order, each stored under the prefix followed by the key. */
export const TOKEN_KEYS = ['id_token', 'access_token', 'refresh_token', 'username'] as const;

export type TokenKey = (typeof TOKEN_KEYS)[number];

export const TOKEN_KEY_PREFIX = 'qmh_';

/** Written by an earlier build; moved to the current keys at start. */
export const LEGACY_TOKEN_KEY_PREFIX = 'hollowtide_';
