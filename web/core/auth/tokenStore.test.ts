import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { installFakeHost, type FakeHost } from '../host/testing/installFakeHost';
import { createWebTokenStore } from './createWebTokenStore';
import { desktopTokenStore } from './desktopTokenStore';
import { getPlatform } from './getPlatform';
import { migrateLegacyKeys } from './migrateLegacyKeys';
import { TOKEN_KEYS } from './tokenKeys';
import { tokenStore } from './tokenStore';

let fake: FakeHost | undefined;

beforeEach(() => localStorage.clear());
afterEach(() => {
  fake?.uninstall();
  fake = undefined;
  vi.restoreAllMocks();
});

const storedKeys = () => Object.keys(localStorage).sort();

describe('platform and store choice', () => {
  it('is the desktop inside the host and the web in a plain browser', () => {
    expect(getPlatform()).toBe('web');
    expect(tokenStore()).not.toBe(desktopTokenStore);
    fake = installFakeHost({});
    expect(getPlatform()).toBe('desktop');
    expect(tokenStore()).toBe(desktopTokenStore);
  });
});

/** The desktop store as a new page loads it: its module evaluated afresh. */
async function freshDesktopStore() {
  vi.resetModules();
  return (await import('./desktopTokenStore')).desktopTokenStore;
}

/** A host whose token store is a map, as its file is; the store module is loaded afresh, as a new page loads it. */
async function desktopStoreOnHost(kept: Map<string, string>) {
  fake = installFakeHost({
    'plugin:session|get_token': (args) => kept.get(String(args?.name)) ?? null,
    'plugin:session|set_token': (args) => {
      kept.set(String(args?.name), String(args?.value));
      return null;
    },
    'plugin:session|remove_token': (args) => {
      kept.delete(String(args?.name));
      return null;
    },
  });
  return freshDesktopStore();
}

describe.each([
  { platform: 'desktop', keysInStorage: [], keysInHost: ['access_token', 'id_token', 'refresh_token', 'username'] },
  { platform: 'web', keysInStorage: ['qmh_id_token', 'qmh_refresh_token', 'qmh_username'], keysInHost: [] },
] as const)('the $platform store', ({ platform, keysInStorage, keysInHost }) => {
  let host: Map<string, string>;
  const makeStore = async () => {
    host = new Map();
    return platform === 'desktop' ? desktopStoreOnHost(host) : createWebTokenStore();
  };

  it('keeps the four entries where the platform allows: in the host, or under qmh_ keys without the access token', async () => {
    const store = await makeStore();
    for (const key of ['id_token', 'access_token', 'refresh_token', 'username'] as const) await store.set(key, `v-${key}`);
    expect(storedKeys()).toEqual([...keysInStorage]);
    expect([...host.keys()].sort()).toEqual([...keysInHost]);
    expect(await store.get('access_token')).toBe('v-access_token');
    expect(await store.get('id_token')).toBe('v-id_token');
  });

  it('leaves no token behind after clearAll', async () => {
    const store = await makeStore();
    for (const key of ['id_token', 'access_token', 'refresh_token', 'username'] as const) await store.set(key, 'x');
    localStorage.setItem('qmh_theme', 'dark');
    await store.clearAll();
    expect(storedKeys()).toEqual(['qmh_theme']);
    expect(host.size).toBe(0);
    expect(await store.get('access_token')).toBeNull();
    expect(await store.hasTokens()).toBe(false);
  });

  it.each(['id_token', 'access_token', 'refresh_token', 'username'] as const)('has tokens when only %s is present', async (key) => {
    const store = await makeStore();
    expect(await store.hasTokens()).toBe(false);
    await store.set(key, 'x');
    expect(await store.hasTokens()).toBe(true);
    await store.remove(key);
    expect(await store.hasTokens()).toBe(false);
  });
});

describe('the desktop store and an earlier host’s entries in local storage', () => {
  it.each<{ title: string; storage: Record<string, string>; host: Record<string, string>; after: Record<string, string> }>([
    {
      title: 'all four move into the host, other keys stay',
      storage: { qmh_id_token: 'i', qmh_access_token: 'a', qmh_refresh_token: 'r', qmh_username: 'u', qmh_theme: 'dark' },
      host: {},
      after: { id_token: 'i', access_token: 'a', refresh_token: 'r', username: 'u' },
    },
    { title: 'a value the host holds wins', storage: { qmh_refresh_token: 'old' }, host: { refresh_token: 'new' }, after: { refresh_token: 'new' } },
  ])('$title, and none is left in the page’s storage', async ({ storage, host, after }) => {
    for (const [key, value] of Object.entries(storage)) localStorage.setItem(key, value);
    const kept = new Map(Object.entries(host));
    const store = await desktopStoreOnHost(kept);
    expect(await store.hasTokens()).toBe(true);
    expect(Object.fromEntries(kept)).toEqual(after);
    expect(storedKeys().filter((key) => key !== 'qmh_theme')).toEqual([]);
  });

  it('a move the host refused keeps the entries for the next call', async () => {
    localStorage.setItem('qmh_refresh_token', 'r');
    const kept = new Map<string, string>();
    const store = await desktopStoreOnHost(kept);
    const handlers = { refuse: true };
    fake?.uninstall();
    fake = installFakeHost({
      'plugin:session|get_token': () => {
        if (handlers.refuse) throw new Error('the session store cannot be written');
        return kept.get('refresh_token') ?? null;
      },
      'plugin:session|set_token': (args) => {
      kept.set(String(args?.name), String(args?.value));
      return null;
    },
    });
    await expect(store.get('refresh_token')).rejects.toBe('the session store cannot be written');
    expect(localStorage.getItem('qmh_refresh_token')).toBe('r');
    handlers.refuse = false;
    expect(await store.get('refresh_token')).toBe('r');
    expect(localStorage.getItem('qmh_refresh_token')).toBeNull();
  });
});

describe('the desktop store at start-up', () => {
  /** A host that answers each read a turn later, counting the reads and how many waited at once. */
  async function slowHost(kept: Record<string, string>) {
    const reads = { asked: 0, waiting: 0, mostAtOnce: 0 };
    fake = installFakeHost({
      'plugin:session|get_token': async (args) => {
        reads.asked += 1;
        reads.waiting += 1;
        reads.mostAtOnce = Math.max(reads.mostAtOnce, reads.waiting);
        await new Promise((resolve) => setTimeout(resolve, 0));
        reads.waiting -= 1;
        return kept[String(args?.name)] ?? null;
      },
    });
    return { store: await freshDesktopStore(), reads };
  }

  it.each<{ title: string; kept: Record<string, string>; has: boolean }>([
    { title: 'a fresh start', kept: {}, has: false },
    { title: 'a stored session', kept: { id_token: 'i', access_token: 'a', refresh_token: 'r', username: 'u' }, has: true },
  ])('$title: the four entries are asked at once, and readers at the same time share the answers', async ({ kept, has }) => {
    const { store, reads } = await slowHost(kept);
    const answers = await Promise.all([store.hasTokens(), store.hasTokens(), store.get('access_token')]);
    expect(answers).toEqual([has, has, kept.access_token ?? null]);
    expect(reads).toMatchObject({ asked: 4, mostAtOnce: 4 });
  });
});

describe('what a store knows without asking', () => {
  it.each([
    { platform: 'desktop', atFirst: undefined, afterAWrite: undefined },
    { platform: 'web', atFirst: false, afterAWrite: true },
  ] as const)('the $platform store answers from what it has learned since its last write', async ({ platform, atFirst, afterAWrite }) => {
    const store = platform === 'desktop' ? await desktopStoreOnHost(new Map()) : createWebTokenStore();
    expect(store.hasTokensNow()).toBe(atFirst);
    expect(await store.hasTokens()).toBe(false);
    expect(store.hasTokensNow()).toBe(false);
    const writing = store.set('username', 'olivia');
    expect(store.hasTokensNow()).toBe(afterAWrite);
    await writing;
    expect(store.hasTokensNow()).toBe(afterAWrite);
    expect(await store.hasTokens()).toBe(true);
    expect(store.hasTokensNow()).toBe(true);
  });

  it('an answer that a write overtook is not taken for what the host holds', async () => {
    const kept = new Map<string, string>();
    const store = await desktopStoreOnHost(kept);
    const asking = store.hasTokens();
    await store.set('username', 'olivia');
    await asking;
    expect(store.hasTokensNow()).toBeUndefined();
  });
});

describe("the page document's early reads", () => {
  const documentScripts = [...readFileSync(join(__dirname, '../../index.html'), 'utf8').matchAll(/<script>([\s\S]*?)<\/script>/g)].map(
    ([, body]) => body,
  );
  const runDocumentScripts = () => documentScripts.forEach((body) => new Function(body)());
  afterEach(() => delete window.__QMH_STARTUP_TOKENS__);

  it('inside the host asks for the four entries before the scripts load, and the store takes them as its first reads', async () => {
    const kept: Record<string, string> = { username: 'olivia', refresh_token: 'r' };
    fake = installFakeHost({ 'plugin:session|get_token': (args) => kept[String(args?.name)] ?? null });
    runDocumentScripts();
    expect(fake.calls).toEqual(TOKEN_KEYS.map((name) => ({ name: 'plugin:session|get_token', args: { name } })));
    const store = await freshDesktopStore();
    expect(await store.hasTokens()).toBe(true);
    expect(await store.get('refresh_token')).toBe('r');
    expect(fake.calls).toHaveLength(TOKEN_KEYS.length);
    expect(window.__QMH_STARTUP_TOKENS__).toBeUndefined();
  });

  it('a read the host refused then is asked again by the store', async () => {
    let refuse = true;
    fake = installFakeHost({
      'plugin:session|get_token': (args) => {
        if (refuse) throw new Error('the session store is locked');
        return args?.name === 'username' ? 'olivia' : null;
      },
    });
    runDocumentScripts();
    await Promise.allSettled(Object.values(window.__QMH_STARTUP_TOKENS__ ?? {}));
    refuse = false;
    const store = await freshDesktopStore();
    expect(await store.hasTokens()).toBe(true);
    expect(fake.calls).toHaveLength(2 * TOKEN_KEYS.length);
  });

  it('outside the host asks nothing', () => {
    runDocumentScripts();
    expect(window.__QMH_STARTUP_TOKENS__).toBeUndefined();
  });
});

describe('the web store across a reload', () => {
  it('forgets the access token and still answers the others from local storage', async () => {
    const before = createWebTokenStore();
    await before.set('access_token', 'a');
    await before.set('id_token', 'i');
    const afterReload = createWebTokenStore();
    expect(await afterReload.get('access_token')).toBeNull();
    expect(await afterReload.get('id_token')).toBe('i');
  });

  it('has tokens when only the user name remains in local storage', async () => {
    localStorage.setItem('qmh_username', 'olivia');
    expect(await createWebTokenStore().hasTokens()).toBe(true);
  });
});

describe('moving the entries of an earlier build', () => {
  it.each<{ title: string; before: Record<string, string>; after: Record<string, string> }>([
    { title: 'an old refresh token alone moves', before: { hollowtide_refresh_token: 'old' }, after: { qmh_refresh_token: 'old' } },
    {
      title: 'an existing value wins and the old key still goes',
      before: { hollowtide_refresh_token: 'old', qmh_refresh_token: 'new' },
      after: { qmh_refresh_token: 'new' },
    },
    {
      title: 'all four move, other keys stay',
      before: { hollowtide_id_token: 'i', hollowtide_access_token: 'a', hollowtide_refresh_token: 'r', hollowtide_username: 'u', hollowtide_theme: 't' },
      after: { qmh_id_token: 'i', qmh_access_token: 'a', qmh_refresh_token: 'r', qmh_username: 'u', hollowtide_theme: 't' },
    },
    { title: 'an empty old value still counts as a value', before: { hollowtide_username: '' }, after: { qmh_username: '' } },
    { title: 'nothing to move', before: { qmh_id_token: 'i' }, after: { qmh_id_token: 'i' } },
  ])('$title', ({ before, after }) => {
    for (const [key, value] of Object.entries(before)) localStorage.setItem(key, value);
    migrateLegacyKeys();
    expect(Object.fromEntries(Object.keys(localStorage).map((key) => [key, localStorage.getItem(key)]))).toEqual(after);
  });

  it('moves the other keys when one cannot be read', () => {
    localStorage.setItem('hollowtide_id_token', 'i');
    localStorage.setItem('hollowtide_username', 'u');
    const getItem = Storage.prototype.getItem;
    vi.spyOn(Storage.prototype, 'getItem').mockImplementation(function (this: Storage, key: string) {
      if (key === 'hollowtide_id_token') throw new Error('denied');
      return getItem.call(this, key);
    });
    migrateLegacyKeys();
    vi.restoreAllMocks();
    expect(localStorage.getItem('qmh_username')).toBe('u');
    expect(localStorage.getItem('hollowtide_username')).toBeNull();
  });
});
