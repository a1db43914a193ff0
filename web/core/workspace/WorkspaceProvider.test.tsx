import { act, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { MemoryRouter, Route, Routes } from 'react-router-dom';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { apiGet } from '../api/apiMethods';
import { setAuthTokenProvider } from '../api/authProviders';
import { AuthContext, type AuthContextValue } from '../auth/AuthContext';
import { initDefaultI18n } from '../i18n/initDefaultI18n';
import { useWorkspace } from './useWorkspace';
import type { WorkspaceContextValue } from './WorkspaceContext';
import { WorkspaceGate } from './WorkspaceGate';
import { WorkspaceProvider } from './WorkspaceProvider';

const HARBOR = { id: 'w-harbor', name: 'Harbor Goods', slug: 'harbor-goods', role: 'admin' };
const NORTHWIND = { id: 'w-north', name: 'Northwind Studio', slug: 'northwind-studio', role: 'owner' };
const ODD = { id: 'w-odd', name: 'Odd One', slug: 'odd', role: 'custodian' };

let answers: Array<() => Response>;
let sent: Array<{ url: string; tenant?: string }>;
let workspace: WorkspaceContextValue;
const logout = vi.fn(async () => undefined);

const json = (body: unknown, status = 200) => () =>
  new Response(JSON.stringify(body), { status, headers: { 'content-type': 'application/json' } });

function Page() {
  useWorkspace();
  return <p>the page</p>;
}

/** Beside the gate, so the provider's value is seen whatever the gate shows. */
function Probe() {
  workspace = useWorkspace();
  return null;
}

function authValue(isAuthenticated: boolean): AuthContextValue {
  return { isAuthenticated, isLoading: false, logout } as unknown as AuthContextValue;
}

function renderGate(isAuthenticated = true) {
  const tree = (signedIn: boolean) => (
    <MemoryRouter initialEntries={['/dashboard']}>
      <AuthContext.Provider value={authValue(signedIn)}>
        <WorkspaceProvider>
          <Probe />
          <Routes>
            <Route
              path="/dashboard"
              element={
                <WorkspaceGate>
                  <Page />
                </WorkspaceGate>
              }
            />
            <Route path="/onboarding" element={<p>onboarding page</p>} />
          </Routes>
        </WorkspaceProvider>
      </AuthContext.Provider>
    </MemoryRouter>
  );
  const view = render(tree(isAuthenticated));
  return { signOut: () => view.rerender(tree(false)) };
}

beforeAll(async () => {
  await initDefaultI18n();
});
beforeEach(() => {
  workspace = undefined as unknown as WorkspaceContextValue;
  localStorage.clear();
  sessionStorage.clear();
  sent = [];
  answers = [json([HARBOR])];
  setAuthTokenProvider(async () => 'id-token');
  vi.stubGlobal(
    'fetch',
    vi.fn(async (url: string, init: RequestInit) => {
      sent.push({ url, tenant: (init.headers as Record<string, string>)['X-Tenant-ID'] });
      return (answers.length > 1 ? answers.shift()! : answers[0])();
    }),
  );
});
afterEach(() => {
  setAuthTokenProvider(undefined);
  vi.unstubAllGlobals();
});

describe('outside the provider', () => {
  it('fails with the provider’s message', () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    expect(() => render(<Page />)).toThrow('useWorkspace must be used within a WorkspaceProvider');
    vi.mocked(console.error).mockRestore();
  });
});

describe('loading the workspaces', () => {
  it('with one workspace opens the page on it, stores nothing and names no tenant', async () => {
    renderGate();
    await screen.findByText('the page');
    expect(workspace).toMatchObject({ activeWorkspaceId: 'w-harbor', isMultiWorkspace: false, needsSelection: false, loaded: true });
    await apiGet('/x');
    expect(sent.map((request) => request.tenant)).toEqual([undefined, undefined]);
    expect(sessionStorage.length).toBe(0);
  });

  it('with two and no choice shows the picker; the choice is stored and named on the very next request', async () => {
    answers = [json({ items: [HARBOR, NORTHWIND, ODD] })];
    renderGate();
    const picker = await screen.findByRole('dialog', { name: 'Select a workspace' });
    expect(screen.queryByText('the page')).toBeNull();
    await waitFor(() => expect(document.activeElement).toBe(picker));
    expect(screen.getByRole('list', { name: 'Available workspaces' }).textContent).toBe(
      'Harbor Goodsharbor-goodsAdminNorthwind Studionorthwind-studioOwnerOdd Oneoddcustodian',
    );
    expect(sent[0].tenant).toBeUndefined();
    fireEvent.click(screen.getByRole('button', { name: /Northwind Studio/ }));
    await apiGet('/x');
    expect(sent[1].tenant).toBe('w-north');
    expect(sessionStorage.getItem('qmh_active_workspace_id')).toBe('w-north');
    await screen.findByText('the page');
  });

  it.each<{ title: string; stored: Record<string, string>; picker: boolean; active: string | null; left: Record<string, string> }>([
    { title: 'a stored choice among them', stored: { qmh_active_workspace_id: 'w-north' }, picker: false, active: 'w-north', left: { qmh_active_workspace_id: 'w-north' } },
    { title: 'a stored choice of a third workspace', stored: { qmh_active_workspace_id: 'w-gone' }, picker: true, active: null, left: {} },
    {
      title: 'only an earlier build’s choice',
      stored: { hollowtide_active_workspace_id: 'w-harbor' },
      picker: false,
      active: 'w-harbor',
      left: { qmh_active_workspace_id: 'w-harbor' },
    },
  ])('with two workspaces and $title', async ({ stored, picker, active, left }) => {
    for (const [key, value] of Object.entries(stored)) sessionStorage.setItem(key, value);
    answers = [json([HARBOR, NORTHWIND])];
    renderGate();
    await waitFor(() => expect(workspace.loaded).toBe(true));
    expect(screen.queryByRole('dialog') !== null).toBe(picker);
    if (!picker) expect(workspace.activeWorkspaceId).toBe(active);
    expect(Object.fromEntries(Object.keys(sessionStorage).map((key) => [key, sessionStorage.getItem(key)]))).toEqual(left);
  });

  it.each<[string, unknown]>([
    ['an empty list', []],
    ['an envelope without items', { data: [HARBOR] }],
    ['a bare object', HARBOR],
    ['nothing', null],
  ])('with %s shows the welcome card that leads to onboarding', async (_title, answer) => {
    answers = [json(answer)];
    renderGate();
    await screen.findByRole('heading', { name: 'Welcome to Quillmarsh' });
    fireEvent.click(screen.getByRole('button', { name: 'Create a workspace' }));
    await screen.findByText('onboarding page');
  });

  it('after a failure shows the error card; "Try again" loads again and "Sign out" signs out', async () => {
    answers = [json({ message: 'boom' }, 403), json([HARBOR])];
    renderGate();
    await screen.findByRole('heading', { name: 'We couldn’t load your workspaces' });
    expect(workspace).toMatchObject({ workspaces: [], activeWorkspaceId: null, loaded: true, error: expect.any(Error) });
    fireEvent.click(screen.getByRole('button', { name: 'Sign out' }));
    expect(logout).toHaveBeenCalledTimes(1);
    fireEvent.click(screen.getByRole('button', { name: 'Try again' }));
    await screen.findByText('the page');
  });

  it('forgets the list on sign-out but keeps the stored choice for the next sign-in', async () => {
    sessionStorage.setItem('qmh_active_workspace_id', 'w-north');
    answers = [json([HARBOR, NORTHWIND])];
    const { signOut } = renderGate();
    await screen.findByText('the page');
    expect(workspace.activeWorkspaceId).toBe('w-north');
    act(() => signOut());
    await waitFor(() => expect(screen.queryByText('the page')).toBeNull());
    expect(workspace).toMatchObject({ workspaces: [], activeWorkspaceId: null, loaded: false, isLoading: false, error: null });
    expect(sessionStorage.getItem('qmh_active_workspace_id')).toBe('w-north');
  });
});
