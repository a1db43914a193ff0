import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { installFakeHost, type FakeHost } from '../host/testing/installFakeHost';
import { createWebTokenStore } from './createWebTokenStore';
import { desktopTokenStore } from './desktopTokenStore';
import { getPlatform } from './getPlatform';
import { migrateLegacyKeys } from './migrateLegacyKeys';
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

describe.each([
  ['desktop', () => desktopTokenStore, ['qmh_access_token', 'qmh_id_token', 'qmh_refresh_token', 'qmh_username']],
  ['web', createWebTokenStore, ['qmh_id_token', 'qmh_refresh_token', 'qmh_username']],
] as const)('the %s store', (_platform, makeStore, keysInStorage) => {
  it('keeps the four entries under their qmh_ keys, the access token only where the platform allows', async () => {
    const store = makeStore();
    for (const key of ['id_token', 'access_token', 'refresh_token', 'username'] as const) await store.set(key, `v-${key}`);
    expect(storedKeys()).toEqual([...keysInStorage]);
    expect(await store.get('access_token')).toBe('v-access_token');
    expect(await store.get('id_token')).toBe('v-id_token');
  });

  it('leaves no token key behind after clearAll', async () => {
    const store = makeStore();
    for (const key of ['id_token', 'access_token', 'refresh_token', 'username'] as const) await store.set(key, 'x');
    localStorage.setItem('qmh_theme', 'dark');
    await store.clearAll();
    expect(storedKeys()).toEqual(['qmh_theme']);
    expect(await store.get('access_token')).toBeNull();
    expect(await store.hasTokens()).toBe(false);
  });

  it.each(['id_token', 'access_token', 'refresh_token', 'username'] as const)('has tokens when only %s is present', async (key) => {
    const store = makeStore();
    expect(await store.hasTokens()).toBe(false);
    await store.set(key, 'x');
    expect(await store.hasTokens()).toBe(true);
    await store.remove(key);
    expect(await store.hasTokens()).toBe(false);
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
