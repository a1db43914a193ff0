import { invoke } from '../host/hostBridge';
import { storedKey } from './storedKey';
import { takeStartupTokenAnswers } from './startupTokenAnswers';
import { TOKEN_KEYS, type TokenKey } from './tokenKeys';
import type { TokenStore } from './tokenStore';

// What the host answered, is answering or was told, so a request's bearer token costs no call to the host and
// readers at once share one call.
const known = new Map<TokenKey, Promise<string | null>>();

function remember(name: TokenKey, answer: Promise<unknown>): Promise<string | null> {
  const value = answer.then((entry) => (typeof entry === 'string' ? entry : null));
  known.set(name, value);
  // A refused read is asked again by the next reader.
  value.catch(() => {
    if (known.get(name) === value) known.delete(name);
  });
  return value;
}

// The page document asked for the entries before the scripts loaded; their answers are this store's first reads.
const startupAnswers = takeStartupTokenAnswers();
for (const name of TOKEN_KEYS) {
  const answer = startupAnswers[name];
  if (answer) remember(name, answer);
}

function getToken(name: TokenKey): Promise<string | null> {
  return known.get(name) ?? remember(name, invoke('plugin:session|get_token', { name }));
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

// What the last `hasTokens` learned while no write ran, forgotten when the next write starts.
let hasTokensAnswer: boolean | undefined;
let writesStarted = 0;
let writesRunning = 0;

async function write(change: () => Promise<void>): Promise<void> {
  writesStarted += 1;
  writesRunning += 1;
  hasTokensAnswer = undefined;
  try {
    await ready();
    await change();
  } finally {
    writesRunning -= 1;
  }
}

/** Inside the desktop host the host keeps every entry, outside the page's storage, so a session survives restarts. */
export const desktopTokenStore: TokenStore = {
  async get(key) {
    await ready();
    return getToken(key);
  },
  set(key, value) {
    return write(() => setToken(key, value));
  },
  remove(key) {
    return write(() => removeToken(key));
  },
  clearAll() {
    return write(async () => {
      for (const key of TOKEN_KEYS) await removeToken(key);
    });
  },
  async hasTokens() {
    const alone = writesRunning === 0;
    const writesBefore = writesStarted;
    await ready();
    // The four reads go together: at start-up the sign-in page waits on them.
    const values = await Promise.all(TOKEN_KEYS.map(getToken));
    const has = values.some((value) => value !== null);
    if (alone && writesStarted === writesBefore) hasTokensAnswer = has;
    return has;
  },
  hasTokensNow() {
    return hasTokensAnswer;
  },
};
