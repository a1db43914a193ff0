import { render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeAll, beforeEach, expect, it, vi } from 'vitest';
import { cognitoRefreshSession } from '../core/auth/cognitoRefreshSession';
import { sessionTokenStore } from '../core/auth/sessionTokenStore';
import { unsignedJwt } from '../core/auth/testing/unsignedJwt';
import { initDefaultI18n } from '../core/i18n/initDefaultI18n';
import { saveLanguage } from '../core/preferences/preferenceSetters';
import { App } from './App';
import { lastOpenedAppKey, recentActivityKey } from './launcher/launcherStorage';
import { loginScreen, prefetchSignedInScreens } from './routeScreens';

vi.mock('../core/auth/cognitoRefreshSession', () => ({ cognitoRefreshSession: vi.fn() }));
vi.mock('../core/auth/cognitoSignOut', () => ({ cognitoSignOut: vi.fn(async () => undefined) }));

beforeAll(async () => {
  // A signed-in start fetches these screens itself; in before the cases, none arrives after them.
  await Promise.all([loginScreen.prefetch(), prefetchSignedInScreens()]);
  await initDefaultI18n();
});
beforeEach(() => localStorage.clear());
afterEach(() => {
  saveLanguage('en');
  vi.unstubAllGlobals();
});

it('shows the sign-in page at "/" with its display controls inside the providers', async () => {
  window.history.replaceState(null, '', '/');
  render(<App />);
  expect(await screen.findByRole('heading', { name: 'Welcome back' })).toBeTruthy();
  const controls = screen.getByRole('group', { name: 'Language and theme' });
  await userEvent.click(controls.querySelector('button[lang="es"]')!);
  expect(await screen.findByRole('heading', { name: 'Te damos la bienvenida' })).toBeTruthy();
  expect(document.documentElement.lang).toBe('es');
});

it('sends a signed-out visit of a guarded path to "/" without leaving it in the history', async () => {
  window.history.replaceState(null, '', '/');
  window.history.pushState(null, '', '/dashboard');
  const entries = window.history.length;
  render(<App />);
  await waitFor(() => expect(window.location.pathname).toBe('/'));
  expect(window.history.length).toBe(entries);
  expect(await screen.findByRole('heading', { name: 'Welcome back' })).toBeTruthy();
});

it('signing out leaves no one’s launcher history to the next person at the device', async () => {
  const exp = Math.floor(Date.now() / 1000) + 3600;
  const idToken = unsignedJwt({ sub: 'u-olivia', 'cognito:username': 'olivia.owner', name: 'Olivia Owner', exp });
  await sessionTokenStore.set('id_token', idToken);
  await sessionTokenStore.set('refresh_token', 'refresh-1');
  await sessionTokenStore.set('username', 'olivia.owner');
  vi.mocked(cognitoRefreshSession).mockResolvedValue({ idToken, accessToken: unsignedJwt({ exp }), refreshToken: 'refresh-1' });
  const harbor = { id: 'ws-harbor', name: 'Harbor Goods', slug: 'harbor-goods', role: 'owner' };
  vi.stubGlobal(
    'fetch',
    vi.fn(async (url: string) => Response.json(url.endsWith('/workspaces') ? [harbor] : { username: 'olivia.owner', name: 'Harbor Goods' })),
  );
  const opened = (appName: string) => [{ id: 'admin-1', appId: 'admin', appName, description: `Opened ${appName}`, timestamp: '2026-03-02T10:00:00.000Z' }];
  const olivia = { userId: 'u-olivia', workspaceId: harbor.id };
  const nina = { userId: 'u-nina', workspaceId: harbor.id };
  localStorage.setItem(lastOpenedAppKey(olivia), JSON.stringify({ appId: 'admin', openedAt: '2026-03-02T10:00:00.000Z' }));
  localStorage.setItem(recentActivityKey(olivia), JSON.stringify(opened('Administration')));
  localStorage.setItem(recentActivityKey(nina), JSON.stringify(opened('Administration')));
  localStorage.setItem('recent_activity_log', JSON.stringify(opened('Administration')));

  window.history.replaceState(null, '', '/dashboard');
  render(<App />);
  const activity = await screen.findByRole('region', { name: 'Recent activity' });
  expect(activity.textContent).toContain('Opened Administration');
  await userEvent.click(screen.getByRole('button', { name: 'Open user menu' }));
  await userEvent.click(screen.getByRole('menuitem', { name: 'Sign out' }));
  expect(await screen.findByRole('heading', { name: 'Welcome back' })).toBeTruthy();
  expect(Object.keys(localStorage).filter((key) => /^(recent_activity_log|last_opened_app)/.test(key))).toEqual([]);
});
