import { render, screen, waitFor } from '@testing-library/react';
import { MemoryRouter, useLocation, useNavigationType } from 'react-router-dom';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { AuthContext, type AuthContextValue } from '../core/auth/AuthContext';
import { authContextValue } from '../core/auth/testing/authContextValue';
import type { AuthUser } from '../core/auth/AuthUser';
import { initDefaultI18n } from '../core/i18n/initDefaultI18n';
import { UpdaterContext } from '../core/updater/UpdaterContext';
import { WorkspaceContext } from '../core/workspace/WorkspaceContext';
import { workspaceContextValue } from '../core/workspace/testing/workspaceContextValue';
import { AppRoutes } from './AppRoutes';
import { AuditPolicyProvider } from './audit/AuditPolicyProvider';
import {
  adminScreen,
  classicInventoryScreen,
  classicInvoicesScreen,
  loginScreen,
  onboardingPreviewScreen,
  prefetchSignedInScreens,
  productPageScreen,
  profileScreen,
  userManagementScreen,
} from './routeScreens';

const user = (groups: string[]): AuthUser => ({ id: 'u1', username: 'someone', name: 'Someone', email: '', groups });

const authValue = (signedIn: AuthUser | null, isLoading = false, isRestoring = false) => authContextValue(signedIn, { isLoading, isRestoring });

const oneWorkspace = workspaceContextValue([{ id: 'w1', name: 'Harbor Goods', slug: 'harbor-goods', role: 'owner' }]);

const updater = {
  status: 'idle',
  required: false,
  currentVersion: '0.5.0',
  progress: null,
  checkNow: async () => undefined,
  downloadAndApply: async () => undefined,
  relaunchApp: async () => undefined,
} as unknown as Parameters<typeof UpdaterContext.Provider>[0]['value'];

let at: { path: string; type: string };
function Where() {
  const location = useLocation();
  at = { path: location.pathname, type: useNavigationType() };
  return null;
}

function renderAt(path: string, auth: AuthContextValue) {
  render(
    <MemoryRouter initialEntries={[path]}>
      <AuthContext.Provider value={auth}>
        <WorkspaceContext.Provider value={oneWorkspace}>
          <AuditPolicyProvider>
            <UpdaterContext.Provider value={updater}>
              <Where />
              <AppRoutes />
            </UpdaterContext.Provider>
          </AuditPolicyProvider>
        </WorkspaceContext.Provider>
      </AuthContext.Provider>
    </MemoryRouter>,
  );
}

beforeAll(async () => {
  await initDefaultI18n();
  // Each screen is its own chunk; fetched once here, no case waits on a first transform.
  await Promise.all([
    loginScreen.prefetch(),
    adminScreen.prefetch(),
    userManagementScreen.prefetch(),
    profileScreen.prefetch(),
    onboardingPreviewScreen.prefetch(),
    classicInventoryScreen.prefetch(),
    productPageScreen.prefetch(),
    classicInvoicesScreen.prefetch(),
    prefetchSignedInScreens(),
  ]);
}, 60_000);
beforeEach(() => {
  localStorage.clear();
  vi.stubGlobal('fetch', vi.fn(async () => new Response('{}', { status: 200, headers: { 'content-type': 'application/json' } })));
});
afterEach(() => vi.unstubAllGlobals());

describe('the route table and its guards', () => {
  it.each<{ title: string; path: string; who: AuthUser | null; lands: string; replaced?: boolean; shows: string | null; answer?: unknown }>([
    { title: 'a signed-out visit to an older page', path: '/invoices', who: null, lands: '/', replaced: true, shows: 'Welcome back' },
    { title: 'a signed-out visit to the launcher', path: '/dashboard', who: null, lands: '/', replaced: true, shows: 'Welcome back' },
    { title: 'a signed-out visit to the suite', path: '/suite/inventory', who: null, lands: '/', replaced: true, shows: 'Welcome back' },
    { title: 'a signed-in visit to the sign-in page', path: '/', who: user([]), lands: '/dashboard', shows: 'Your applications' },
    { title: 'the older invoices, signed in', path: '/invoices', who: user([]), lands: '/invoices', shows: 'Invoice Management' },
    { title: 'the older statistics page, signed in', path: '/statistics', who: user([]), lands: '/statistics', shows: 'Statistics & Analytics' },
    { title: 'the older returns page, signed in', path: '/returns', who: user([]), lands: '/returns', shows: 'Look up the original sale first' },
    { title: 'the older customers page, signed in', path: '/customers', who: user([]), lands: '/customers', shows: 'Customers' },
    { title: 'the older representatives page, signed in', path: '/representatives', who: user([]), lands: '/representatives', shows: 'Representatives' },
    { title: 'the older inventory page, signed in', path: '/inventory', who: user([]), lands: '/inventory', shows: 'Inventory Management' },
    { title: 'the profile page', path: '/users/profile', who: user([]), lands: '/users/profile', shows: 'My Profile' },
    { title: 'an accountant deep in the administration', path: '/admin/members', who: user(['Accountants']), lands: '/dashboard', replaced: true, shows: 'Your applications' },
    { title: 'an admin at a page the console lacks', path: '/admin/locations/x', who: user(['Admins']), lands: '/admin/overview', replaced: true, shows: 'Harbor Goods' },
    { title: 'managers spelt otherwise at the audit', path: '/audit', who: user(['managers']), lands: '/dashboard', replaced: true, shows: 'Your applications' },
    { title: 'the e-commerce app, signed in', path: '/suite/ecommerce', who: user(['Owners']), lands: '/dashboard', replaced: true, shows: 'Your applications' },
    { title: 'the CRM app, signed in', path: '/suite/crm', who: user([]), lands: '/dashboard', replaced: true, shows: 'Your applications' },
    { title: 'a page under the e-commerce app, signed in', path: '/suite/ecommerce/sites', who: user(['Owners']), lands: '/dashboard', replaced: true, shows: 'Your applications' },
    { title: 'a page under the CRM app, signed in', path: '/suite/crm/pipeline', who: user([]), lands: '/dashboard', replaced: true, shows: 'Your applications' },
    { title: 'the e-commerce app, signed out', path: '/suite/ecommerce', who: null, lands: '/', replaced: true, shows: 'Welcome back' },
    { title: 'the CRM app, signed out', path: '/suite/crm', who: null, lands: '/', replaced: true, shows: 'Welcome back' },
    { title: 'a product page without sign-in', path: '/p/42', who: null, lands: '/p/42', shows: 'Oak Frame', answer: { name: 'Oak Frame' } },
    { title: 'the onboarding preview without sign-in', path: '/onboarding/preview', who: null, lands: '/onboarding/preview', shows: 'Name your workspace' },
    { title: 'a path outside the table', path: '/nowhere', who: user([]), lands: '/nowhere', shows: null },
  ])('$title: $path lands on $lands', async ({ path, who, lands, replaced, shows, answer }) => {
    if (answer) vi.stubGlobal('fetch', vi.fn(async () => Response.json(answer)));
    renderAt(path, authValue(who));
    await waitFor(() => expect(at.path).toBe(lands));
    if (replaced) expect(at.type).toBe('REPLACE');
    // A screen's code arrives on demand, which takes a while on a loaded machine.
    if (shows) expect(await screen.findByRole('heading', { name: shows }, { timeout: 5000 })).toBeTruthy();
    else expect(screen.queryByRole('heading')).toBeNull();
  });

  // One rule for every guard: an owner passes wherever an admin does. The audit's policy cannot be read
  // here, so it stands at managers only.
  const GUARDS = {
    '/admin': { lands: '/admin/overview', shows: 'Harbor Goods', refused: { lands: '/dashboard', shows: 'Your applications' } },
    '/audit': { lands: '/audit', shows: 'Inventory Audit', refused: { lands: '/dashboard', shows: 'Your applications' } },
    '/users': { lands: '/users', shows: 'User Management', refused: { lands: '/users/profile', shows: 'My Profile' } },
  } as const;
  const ADMITTED: Record<string, ReadonlyArray<keyof typeof GUARDS>> = {
    Owners: ['/admin', '/audit', '/users'],
    Admins: ['/admin', '/audit', '/users'],
    Managers: ['/audit'],
    Accountants: [],
    Staff: [],
    ReadOnly: [],
  };
  it.each(
    Object.entries(ADMITTED).flatMap(([group, admitted]) =>
      (Object.keys(GUARDS) as Array<keyof typeof GUARDS>).map((path) => ({ group, path, passes: admitted.includes(path) })),
    ),
  )('$group at $path: passes $passes', async ({ group, path, passes }) => {
    renderAt(path, authValue(user([group])));
    const guard = GUARDS[path];
    const lands = passes ? guard.lands : guard.refused.lands;
    await waitFor(() => expect(at.path).toBe(lands));
    if (!passes) expect(at.type).toBe('REPLACE');
    expect(await screen.findByRole('heading', { name: passes ? guard.shows : guard.refused.shows }, { timeout: 5000 })).toBeTruthy();
  });

  it('holds the administration while the session is still being restored', async () => {
    renderAt('/admin', authValue(user(['Staff']), true));
    expect((await screen.findByRole('status')).textContent).toBe('Loading…');
    expect(at.path).toBe('/admin');
  });

  it.each<{ path: string; who: AuthUser | null }>([
    { path: '/', who: null },
    { path: '/', who: user([]) },
    { path: '/dashboard', who: user([]) },
    { path: '/suite/inventory', who: null },
  ])('while the stored session is restored, $path shows only the loading state and stays', async ({ path, who }) => {
    renderAt(path, authValue(who, true, true));
    expect((await screen.findByRole('status')).textContent).toBe('Loading…');
    expect(screen.queryByRole('heading')).toBeNull();
    expect(screen.queryByRole('button')).toBeNull();
    expect(at.path).toBe(path);
  });

  it('shows nothing of a guarded page while the sign-in state loads', () => {
    renderAt('/invoices', authValue(null, true));
    expect(at.path).toBe('/invoices');
    expect(screen.queryByRole('heading')).toBeNull();
  });
});
