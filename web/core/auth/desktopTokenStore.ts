import { invoke } from '../host/hostBridge';
import { storedKey } from './storedKey';
import { TOKEN_KEYS, type TokenKey } from './tokenKeys';
import type { TokenStore } from './tokenStore';

// What the host answered, is answering or was told, so a request's bearer token costs no call to the host and
// readers at once share one call.
const known = new Map<TokenKey, Promise<string | null>>();

function getToken(name: TokenKey): Promise<string | null> {
  let answer = known.get(name);
  if (!answer) {
    answer = invoke<string | null>('plugin:session|get_token', { name });
    known.set(name, answer);
    // A refused read is asked again by the next reader.
    answer.catch(() => {
      if (known.get(name) === answer) known.delete(name);
    });
  }
  return answer.then((value) => value ?? null);
}

async function setToken(name: TokenKey, value: string): Promise<void> {
  known.delete(name);
  await invoke('plugin:session|set_token', { name, value });
  known.set(name, Promise.resolve(value));
}

async function removeToken(name: TokenKey): Promise<void> {
  known.delete(name);
  await invoke('plugin:session|remove_token', { name });
  known.set(name, Promise.resolve(null));
}

/**
 * An earlier host kept the entries in local storage, where every script of the page reads them: they move into
 * the host's store (a value the host holds already wins) and leave the page's storage either way.
 */
async function moveOutOfPageStorage(): Promise<void> {
  for (const key of TOKEN_KEYS) {
    const stored = localStorage.getItem(storedKey(key));
    if (stored === null) continue;
    if ((await getToken(key)) === null) await setToken(key, stored);
    localStorage.removeItem(storedKey(key));
  }
}

let moved: Promise<void> | undefined;
// Once per page; a move the host refused is tried again by the next call.
const ready = () =>
  (moved ??= moveOutOfPageStorage().catch((failure: unknown) => {
    moved = undefined;
    throw failure;
  }));

/** Inside the desktop host the host keeps every entry, outside the page's storage, so a session survives restarts. */
export const desktopTokenStore: TokenStore = {
  async get(key) {
    await ready();
    return getToken(key);
  },
  async set(key, value) {
    await ready();
    await setToken(key, value);
  },
  async remove(key) {
    await ready();
    await removeToken(key);
  },
  async clearAll() {
    await ready();
    for (const key of TOKEN_KEYS) await removeToken(key);
  },
  async hasTokens() {
    await ready();
    // The four reads go together: at start-up the sign-in page waits on them.
    const values = await Promise.all(TOKEN_KEYS.map(getToken));
    return values.some((value) => value !== null);
  },
};
