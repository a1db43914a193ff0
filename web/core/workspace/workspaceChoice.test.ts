import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { installFakeHost, type FakeHost } from '../host/testing/installFakeHost';
import { clearStoredWorkspaceId, readStoredWorkspaceId, storeWorkspaceId } from './storedWorkspaceChoice';
import { tenantIdFor } from './tenantIdFor';
import type { Workspace } from './Workspace';

const ws = (id: string): Workspace => ({ id, name: id, slug: id, role: 'owner' });

let fake: FakeHost | undefined;
beforeEach(() => {
  localStorage.clear();
  sessionStorage.clear();
});
afterEach(() => {
  fake?.uninstall();
  fake = undefined;
  vi.restoreAllMocks();
});

describe('the tenant header', () => {
  it.each<[string, Workspace[], string | null, string | null]>([
    ['one workspace, chosen', [ws('a')], 'a', null],
    ['one workspace, nothing chosen', [ws('a')], null, null],
    ['two workspaces, one chosen', [ws('a'), ws('b')], 'b', 'b'],
    ['two workspaces, nothing chosen', [ws('a'), ws('b')], null, null],
    ['two workspaces, a third chosen', [ws('a'), ws('b')], 'c', null],
    ['two workspaces, an empty choice', [ws('a'), ws('b')], '', null],
    ['no workspace, a stale choice', [], 'a', null],
  ])('%s: %s', (_title, workspaces, active, tenant) => {
    expect(tenantIdFor(workspaces, active)).toBe(tenant);
  });
});

describe.each([
  ['desktop', () => localStorage, true],
  ['browser', () => sessionStorage, false],
] as const)('the stored choice in the %s', (_platform, storage, desktop) => {
  beforeEach(() => {
    if (desktop) fake = installFakeHost({});
  });

  it('is written, read and removed in its storage', () => {
    storeWorkspaceId('w1');
    expect(storage().getItem('qmh_active_workspace_id')).toBe('w1');
    expect(readStoredWorkspaceId()).toBe('w1');
    clearStoredWorkspaceId();
    expect(readStoredWorkspaceId()).toBeNull();
  });

  it.each<[string, Record<string, string>, string | null, Record<string, string>]>([
    ['an old key alone moves', { hollowtide_active_workspace_id: 'old' }, 'old', { qmh_active_workspace_id: 'old' }],
    [
      'a current key wins and the old one stays until it is needed',
      { hollowtide_active_workspace_id: 'old', qmh_active_workspace_id: 'new' },
      'new',
      { hollowtide_active_workspace_id: 'old', qmh_active_workspace_id: 'new' },
    ],
    ['nothing stored', {}, null, {}],
  ])('%s', (_title, before, read, after) => {
    for (const [key, value] of Object.entries(before)) storage().setItem(key, value);
    expect(readStoredWorkspaceId()).toBe(read);
    expect(Object.fromEntries(Object.keys(storage()).map((key) => [key, storage().getItem(key)]))).toEqual(after);
  });
});

describe('storage that fails', () => {
  it('reads as no choice and writes nothing, without throwing', () => {
    vi.spyOn(Storage.prototype, 'getItem').mockImplementation(() => {
      throw new Error('denied');
    });
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new Error('full');
    });
    expect(readStoredWorkspaceId()).toBeNull();
    expect(() => storeWorkspaceId('w1')).not.toThrow();
    expect(() => clearStoredWorkspaceId()).not.toThrow();
  });
});
