import { renderHook, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { apiGet } from '../api/apiMethods';
import { AuthContext, type AuthContextValue } from '../auth/AuthContext';
import type { AuthUser } from '../auth/AuthUser';
import { PreferencesContext, type DisplayPreferences } from '../preferences/PreferencesContext';
import type { Workspace } from '../workspace/Workspace';
import { WorkspaceContext, type WorkspaceContextValue } from '../workspace/WorkspaceContext';
import { useAccountSummary } from './useAccountSummary';
import { useActiveWorkspace } from './useActiveWorkspace';

vi.mock('../api/apiMethods', () => ({ apiGet: vi.fn() }));

const USER: AuthUser = { id: 'u', username: 'jane.doe', name: 'jane doe', email: 'jane@harbor.example', groups: ['Owners'] };
const logout = vi.fn(async () => {});

let seq = 0;
const workspace = (name: string): Workspace => ({ id: `ws-summary-${++seq}`, name, slug: name.toLowerCase(), role: 'owner' });

function wrapper(user: AuthUser | null, workspaces: Workspace[], activeWorkspaceId: string | null, preferences: DisplayPreferences | null = null) {
  const auth = { user, logout } as unknown as AuthContextValue;
  const context = { workspaces, activeWorkspaceId } as unknown as WorkspaceContextValue;
  return ({ children }: { children: ReactNode }) => (
    <AuthContext.Provider value={auth}>
      <WorkspaceContext.Provider value={context}>
        <PreferencesContext.Provider value={preferences}>{children}</PreferencesContext.Provider>
      </WorkspaceContext.Provider>
    </AuthContext.Provider>
  );
}

const profile = (fields: object) => ({
  name: 'Harbor',
  business_name: null,
  address_line1: '12 Pier Rd',
  address_line2: null,
  city: 'Portland',
  state: 'ME',
  postal_code: '04101',
  phone: null,
  email: null,
  tax_id: null,
  has_logo: false,
  ...fields,
});

beforeEach(() => {
  vi.mocked(apiGet).mockResolvedValue(profile({ business_name: 'Harbor Goods LLC' }));
});
afterEach(() => vi.resetAllMocks());

describe('useAccountSummary', () => {
  it('describes the user, the business and its brand once the profile is loaded', async () => {
    const only = workspace('Harbor');
    const { result } = renderHook(() => useAccountSummary(), { wrapper: wrapper(USER, [only], null) });
    expect(result.current).toMatchObject({ name: 'Jane Doe', email: 'jane@harbor.example', role: 'Owner', businessName: 'Harbor', brand: { name: 'Harbor', details: [] } });
    await waitFor(() => expect(result.current.businessName).toBe('Harbor Goods LLC'));
    expect(result.current.brand).toEqual({ name: 'Harbor Goods LLC', details: ['12 Pier Rd', 'Portland, ME 04101'] });
    expect(result.current.onLogout).toBe(logout);
    expect(apiGet).toHaveBeenCalledWith(`/api/v1/workspaces/${only.id}`);
  });

  it('falls back to the workspace name when the profile has no business name', async () => {
    vi.mocked(apiGet).mockResolvedValue(profile({ business_name: '  ' }));
    const { result } = renderHook(() => useAccountSummary(), { wrapper: wrapper(USER, [workspace('Harbor')], null) });
    await waitFor(() => expect(result.current.brand?.details).toHaveLength(2));
    expect(result.current.businessName).toBe('Harbor');
    expect(result.current.brand?.name).toBe('Harbor');
  });

  it.each<[string, Partial<AuthUser> | null, string]>([
    ['a blank name and a user name', { name: '  ', username: 'jane.doe' }, 'Jane.doe'],
    ['neither', { name: '', username: ' ' }, 'Account'],
    ['no user', null, 'Account'],
  ])('names %s', (_title, user, name) => {
    const { result } = renderHook(() => useAccountSummary(), { wrapper: wrapper(user && { ...USER, ...user }, [], null) });
    expect(result.current.name).toBe(name);
  });

  it.each<[string[], string]>([
    [['ReadOnly'], 'Read only'],
    [['Accountants'], 'Accountant'],
    [['Admins', 'Staff'], 'Admin'],
    [[], 'Read only'],
  ])('labels the groups %j as %s in English whatever the language', (groups, role) => {
    const { result } = renderHook(() => useAccountSummary(), { wrapper: wrapper({ ...USER, groups }, [], null) });
    expect(result.current.role).toBe(role);
  });

  it('has no business and no brand with two workspaces and no choice', () => {
    const { result } = renderHook(() => useAccountSummary(), { wrapper: wrapper(USER, [workspace('A'), workspace('B')], null) });
    expect(result.current.businessName).toBeUndefined();
    expect(result.current.brand).toBeUndefined();
    expect(apiGet).not.toHaveBeenCalled();
  });

  it('passes the preference callbacks on, and stays the same object while nothing changes', async () => {
    const preferences = { theme: 'dark', setTheme: vi.fn(), language: 'es', setLanguage: vi.fn(), openDisplaySettings: vi.fn() } as unknown as DisplayPreferences;
    const { result, rerender } = renderHook(() => useAccountSummary(), { wrapper: wrapper(USER, [workspace('Harbor')], null, preferences) });
    await waitFor(() => expect(result.current.businessName).toBe('Harbor Goods LLC'));
    const first = result.current;
    rerender();
    expect(result.current).toBe(first);
    expect(first).toMatchObject({ theme: 'dark', language: 'es', onThemeChange: preferences.setTheme, onLanguageChange: preferences.setLanguage, onOpenDisplaySettings: preferences.openDisplaySettings });
  });
});

describe('useActiveWorkspace', () => {
  it.each<[string, () => [Workspace[], string | null], string | null]>([
    ['the chosen one', () => { const [a, b] = [workspace('A'), workspace('B')]; return [[a, b], b.id]; }, 'B'],
    ['the only one without a choice', () => [[workspace('Solo')], null], 'Solo'],
    ['none of two without a choice', () => [[workspace('A'), workspace('B')], null], null],
    ['none with a stale choice of two', () => [[workspace('A'), workspace('B')], 'gone'], null],
  ])('is %s', (_title, setUp, name) => {
    const [workspaces, active] = setUp();
    const { result } = renderHook(() => useActiveWorkspace(), { wrapper: wrapper(USER, workspaces, active) });
    expect(result.current?.name ?? null).toBe(name);
  });
});
