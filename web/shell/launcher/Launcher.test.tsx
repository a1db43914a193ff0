import { act, cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import i18next from 'i18next';
import { I18nextProvider } from 'react-i18next';
import { MemoryRouter, Route, Routes, useLocation } from 'react-router-dom';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { apiGet } from '../../core/api/apiMethods';
import { AuthContext, type AuthContextValue } from '../../core/auth/AuthContext';
import type { AuthUser } from '../../core/auth/AuthUser';
import { LAUNCHER_EN } from '../../core/i18n/dictionaries/en/launcher';
import { LAUNCHER_ES } from '../../core/i18n/dictionaries/es/launcher';
import { WorkspaceContext, type WorkspaceContextValue } from '../../core/workspace/WorkspaceContext';
import { Launcher } from './Launcher';
import { lastOpenedAppKey, recentActivityKey } from './launcherStorage';

vi.mock('../../core/api/apiMethods', () => ({ apiGet: vi.fn() }));

const ROLES_EN = { owner: 'Owner', admin: 'Admin', accountant: 'Accountant', staff: 'Staff', read_only: 'Read only' };
const ROLES_ES = { owner: 'Propietario', admin: 'Administrador', accountant: 'Contador', staff: 'Personal', read_only: 'Solo lectura' };

async function i18nIn(language: 'en' | 'es') {
  const instance = i18next.createInstance();
  await instance.init({
    lng: language,
    fallbackLng: 'en',
    resources: {
      en: { translation: { ...LAUNCHER_EN, roles: ROLES_EN } },
      es: { translation: { ...LAUNCHER_ES, roles: ROLES_ES } },
    },
    interpolation: { escapeValue: false },
  });
  return instance;
}

const OLIVIA: AuthUser = { id: 'u-1', username: 'olivia.owner', name: 'olivia owner', email: 'olivia@harbor.example', groups: ['Owners'] };
const SAM: AuthUser = { id: 'u-2', username: 'sam.staff', name: 'Sam Staff', email: 'sam@harbor.example', groups: ['Staff'] };

function Where() {
  return <output data-testid="where">{useLocation().pathname}</output>;
}

let workspaceSeq = 0;

async function renderLauncher({
  user = OLIVIA,
  language = 'en' as 'en' | 'es',
  logout = vi.fn(async () => {}),
  workspaceId = `ws-launcher-${++workspaceSeq}`,
} = {}) {
  const auth = { user, logout, isAuthenticated: true, isLoading: false } as unknown as AuthContextValue;
  const workspace = {
    workspaces: [{ id: workspaceId, name: 'Harbor Goods', slug: 'harbor-goods', role: 'owner' }],
    activeWorkspaceId: workspaceId,
  } as unknown as WorkspaceContextValue;
  const i18n = await i18nIn(language);
  render(
    <I18nextProvider i18n={i18n}>
      <AuthContext.Provider value={auth}>
        <WorkspaceContext.Provider value={workspace}>
          <MemoryRouter initialEntries={['/dashboard']}>
            <Routes>
              <Route path="/dashboard" element={<Launcher />} />
              <Route path="*" element={<Where />} />
            </Routes>
          </MemoryRouter>
        </WorkspaceContext.Provider>
      </AuthContext.Provider>
    </I18nextProvider>,
  );
  return { logout };
}

const HARBOR = 'ws-harbor';
function storeHistory(user: AuthUser, lastOpened: object | null, activity: object[]) {
  const scope = { userId: user.id, workspaceId: HARBOR };
  if (lastOpened) localStorage.setItem(lastOpenedAppKey(scope), JSON.stringify(lastOpened));
  localStorage.setItem(recentActivityKey(scope), JSON.stringify(activity));
}

const card = (name: string) => screen.getByRole('button', { name: new RegExp(`^${name}$`) });
const where = () => screen.queryByTestId('where')?.textContent ?? '/dashboard';

const ACCOUNT = { name: 'Harbor Goods', business_name: 'Harbor Goods LLC', has_logo: false };

/** The account answers as ever; the stock summary with these figures, or fails with this error. */
function stockFigures(figures: unknown) {
  vi.mocked(apiGet).mockImplementation(async (path: string) => {
    if (!path.includes('/statistics/inventory/summary')) return ACCOUNT;
    if (figures instanceof Error) throw figures;
    return figures;
  });
}

beforeEach(() => {
  localStorage.clear();
  vi.mocked(apiGet).mockResolvedValue(ACCOUNT);
});

afterEach(() => {
  vi.useRealTimers();
  vi.resetAllMocks();
});

describe('greeting', () => {
  it.each<[string, string, AuthUser, 'en' | 'es']>([
    ['2026-03-02T11:59:00Z', 'Good morning, Olivia · Monday, March 2', OLIVIA, 'en'],
    ['2026-03-02T12:00:00Z', 'Good afternoon, Olivia · Monday, March 2', OLIVIA, 'en'],
    ['2026-03-02T17:59:00Z', 'Good afternoon, Olivia · Monday, March 2', OLIVIA, 'en'],
    ['2026-03-02T18:00:00Z', 'Buenas noches, Olivia · lunes, 2 de marzo', OLIVIA, 'es'],
    ['2026-03-02T09:00:00Z', 'Good morning, there · Monday, March 2', { ...OLIVIA, name: '', username: '' }, 'en'],
    ['2026-03-02T09:00:00Z', 'Buenos días · lunes, 2 de marzo', { ...OLIVIA, name: '', username: '' }, 'es'],
  ])('at %s reads "%s"', async (now, line, user, language) => {
    vi.useFakeTimers({ now: new Date(now), toFake: ['Date'] });
    await renderLauncher({ user, language });
    expect(screen.getByText(line)).toBeTruthy();
    expect(screen.getByRole('heading', { level: 1 }).textContent).toBe('Harbor Goods');
  });

  it('shows QMH as initials for a user without any name', async () => {
    await renderLauncher({ user: { ...OLIVIA, name: '', username: '' }, language: 'es' });
    expect(within(screen.getByRole('button', { name: 'Abrir el menú de usuario' })).getByText('QMH')).toBeTruthy();
  });
});

describe('the applications', () => {
  it('locks E-commerce and CRM for everybody, and opens inventory', async () => {
    await renderLauncher({ workspaceId: HARBOR });
    for (const name of ['E-commerce Website', 'CRM System']) {
      const locked = card(name);
      expect([locked.getAttribute('aria-disabled'), locked.tabIndex, locked.title]).toEqual(['true', -1, 'This app is not available in the current beta yet']);
      await userEvent.click(locked);
      expect(where()).toBe('/dashboard');
    }
    await userEvent.click(card('Inventory Management'));
    expect(where()).toBe('/suite/inventory');
    expect(JSON.parse(localStorage.getItem(lastOpenedAppKey({ userId: OLIVIA.id, workspaceId: HARBOR }))!)).toMatchObject({ appId: 'inventory' });
  });

  it.each<[string, string]>([
    ['{Enter}', 'Enter'],
    ['{ }', 'Space'],
  ])('opens a card from the keyboard with %s', async (key) => {
    await renderLauncher();
    card('Inventory Management').focus();
    await userEvent.keyboard(key);
    expect(where()).toBe('/suite/inventory');
  });

  it('restricts Administration for staff: badge, footer, tooltip, no focus, no opening and no menu item', async () => {
    await renderLauncher({ user: SAM });
    const admin = card('Administration');
    expect([admin.getAttribute('aria-disabled'), admin.tabIndex]).toEqual(['true', -1]);
    expect(admin.title).toBe('Only workspace owners and admins can open Administration');
    expect(within(admin).getByText('Owners & admins')).toBeTruthy();
    expect(within(admin).getByText('Restricted')).toBeTruthy();
    await userEvent.click(admin);
    fireEvent.keyDown(admin, { key: 'Enter' });
    expect(where()).toBe('/dashboard');
    expect(localStorage.length).toBe(0);
    await userEvent.click(screen.getByRole('button', { name: 'Open user menu' }));
    expect(screen.queryByRole('menuitem', { name: 'Administration' })).toBeNull();
    expect(screen.getByText('Staff · Harbor Goods')).toBeTruthy();
  });

  it('lets an owner open Administration from its card and from the menu', async () => {
    await renderLauncher();
    expect(within(card('Administration')).getByText('Active')).toBeTruthy();
    await userEvent.click(screen.getByRole('button', { name: 'Open user menu' }));
    await userEvent.click(screen.getByRole('menuitem', { name: 'Administration' }));
    expect(where()).toBe('/admin');
  });

  it('opens inventory from its attention row, which names the workspace\'s own stock figures', async () => {
    stockFigures({ low_stock: 4, out_of_stock: 1 });
    await renderLauncher();
    const attention = within(screen.getByRole('region', { name: 'Needs your attention' }));
    await userEvent.click(await attention.findByRole('button', { name: /5 products need restocking.*4 running low and 1 out of stock\./ }));
    expect(where()).toBe('/suite/inventory');
  });

  it('names the figures in Spanish, one of them in the singular', async () => {
    stockFigures({ low_stock: 1, out_of_stock: 0 });
    await renderLauncher({ language: 'es' });
    const attention = within(screen.getByRole('region', { name: 'Requiere tu atención' }));
    expect(await attention.findByText('1 producto necesita reposición')).toBeTruthy();
    expect(attention.getByText('1 con poco stock y 0 agotados.')).toBeTruthy();
    expect(attention.getByText('1 nuevo')).toBeTruthy();
  });

  it.each<[string, unknown, string, string | null, string | null]>([
    ['stock that runs low', { low_stock: 1, out_of_stock: 0 }, '1 product needs restocking', '1 needs attention', '1 new'],
    ['nothing running low', { low_stock: 0, out_of_stock: 0 }, 'Nothing needs your attention right now.', null, null],
    ['figures that cannot be read', new Error('offline'), 'Nothing needs your attention right now.', null, null],
  ])('with %s, the attention list and the chips say only what is so', async (_title, figures, shown, heroChip, newChip) => {
    stockFigures(figures);
    await renderLauncher();
    const attention = within(screen.getByRole('region', { name: 'Needs your attention' }));
    expect(await attention.findByText(shown)).toBeTruthy();
    expect(screen.getByText('4 applications')).toBeTruthy();
    expect(screen.queryByText(/need(s)? attention$/)?.textContent ?? null).toBe(heroChip);
    expect(attention.queryByText(/ new$/)?.textContent ?? null).toBe(newChip);
    expect(attention.queryByText(/CRM campaigns|customer orders/)).toBeNull();
  });
});

describe('search', () => {
  it('filters by any text of a card and offers to clear a search without matches', async () => {
    await renderLauncher();
    expect(screen.getByText('4 available')).toBeTruthy();
    const search = screen.getByRole('searchbox', { name: 'Search applications' });
    await userEvent.type(search, 'serial');
    expect(screen.getByText('1 of 4')).toBeTruthy();
    const catalog = within(screen.getByRole('region', { name: 'Your applications' }));
    expect(catalog.getAllByRole('button')).toEqual([catalog.getByRole('button', { name: 'Inventory Management' })]);
    await userEvent.clear(search);
    await userEvent.type(search, 'zzz');
    expect(screen.getByText('No applications match “zzz”.')).toBeTruthy();
    await userEvent.click(screen.getByRole('button', { name: 'Clear search' }));
    expect(screen.getByText('4 available')).toBeTruthy();
    expect((search as HTMLInputElement).value).toBe('');
  });

  it('takes "/" to the search box unless a field has the focus', async () => {
    await renderLauncher();
    const search = screen.getByRole('searchbox', { name: 'Search applications' }) as HTMLInputElement;
    await userEvent.keyboard('/');
    expect(document.activeElement).toBe(search);
    expect(search.value).toBe('');
    await userEvent.keyboard('/');
    expect(search.value).toBe('/');
  });
});

describe('resume and history', () => {
  const entry = (appId: string, minute: number) => ({
    id: `${appId}-${minute}`,
    appId,
    appName: appId === 'inventory' ? 'Inventory Management' : 'Administration',
    description: 'Opened',
    timestamp: `2026-03-02T10:${String(minute).padStart(2, '0')}:00.000Z`,
  });

  it('resumes the last opened application with the time of its newest opening, and shows five of the stored entries', async () => {
    storeHistory(
      OLIVIA,
      { appId: 'inventory', openedAt: '2026-03-02T10:07:00.000Z' },
      [7, 6, 5, 4, 3, 2, 1, 0].map((minute) => entry('inventory', minute)),
    );
    await renderLauncher({ workspaceId: HARBOR });
    const resume = screen.getByRole('button', { name: /Continue where you left off/ });
    expect(resume.textContent).toContain('Inventory Management');
    expect(resume.textContent).toContain('Mar 2, 10:07 AM');
    const activity = within(screen.getByRole('region', { name: 'Recent activity' }));
    expect(activity.getAllByText('Opened Inventory Management')).toHaveLength(5);
    await userEvent.click(activity.getByRole('button', { name: 'Clear recent activity' }));
    expect(activity.getByText('No recent activity')).toBeTruthy();
    expect(screen.getByText('Your next step starts here')).toBeTruthy();
    expect(localStorage.length).toBe(0);
  });

  it('offers no resume of Administration to staff', async () => {
    storeHistory(SAM, { appId: 'admin', openedAt: '2026-03-02T10:00:00.000Z' }, []);
    await renderLauncher({ user: SAM, workspaceId: HARBOR });
    expect(screen.queryByRole('button', { name: /Continue where you left off/ })).toBeNull();
    expect(screen.getByText('Your next step starts here')).toBeTruthy();
  });

  it('names activity in the interface language', async () => {
    storeHistory(OLIVIA, null, [entry('inventory', 1)]);
    await renderLauncher({ language: 'es', workspaceId: HARBOR });
    expect(screen.getByText('Abriste Gestión de inventario')).toBeTruthy();
  });

  it('shows each user only their own activity in the workspace shown', async () => {
    await renderLauncher({ workspaceId: HARBOR });
    await userEvent.click(card('Administration'));
    cleanup();
    const seen = async (user: AuthUser, workspaceId: string) => {
      await renderLauncher({ user, workspaceId, language: 'es' });
      const activity = within(screen.getByRole('region', { name: 'Actividad reciente' }));
      const opened = activity.queryByText('Abriste Administración') !== null;
      cleanup();
      return opened;
    };
    expect([await seen(SAM, HARBOR), await seen(OLIVIA, 'ws-northwind'), await seen(OLIVIA, HARBOR)]).toEqual([false, false, true]);
  });
});

describe('the account menu', () => {
  it('shows who is signed in, and closes by Escape and by a press outside', async () => {
    await renderLauncher();
    const button = screen.getByRole('button', { name: 'Open user menu' });
    expect(button.getAttribute('aria-haspopup')).toBe('menu');
    await userEvent.click(button);
    expect(button.getAttribute('aria-expanded')).toBe('true');
    const menu = within(screen.getByRole('menu'));
    expect(menu.getByText('Olivia Owner')).toBeTruthy();
    expect(menu.getByText('olivia@harbor.example')).toBeTruthy();
    expect(menu.getByText('Owner · Harbor Goods')).toBeTruthy();
    await userEvent.keyboard('{Escape}');
    expect(screen.queryByRole('menu')).toBeNull();
    await userEvent.click(button);
    fireEvent.mouseDown(document.body);
    expect(screen.queryByRole('menu')).toBeNull();
  });

  it('signs out, disabled and saying so while it runs', async () => {
    let finish!: () => void;
    const { logout } = await renderLauncher({ logout: vi.fn(() => new Promise<void>((resolve) => (finish = resolve))) });
    await userEvent.click(screen.getByRole('button', { name: 'Open user menu' }));
    await userEvent.click(screen.getByRole('menuitem', { name: 'Sign out' }));
    const item = screen.getByRole('menuitem', { name: 'Signing out…' }) as HTMLButtonElement;
    expect(item.disabled).toBe(true);
    expect(logout).toHaveBeenCalledTimes(1);
    await act(async () => finish());
    expect(screen.getByRole('menuitem', { name: 'Sign out' })).toBeTruthy();
  });

  it('has no display settings item outside the preferences, and keeps its own theme there', async () => {
    await renderLauncher();
    await userEvent.click(screen.getByRole('button', { name: 'Open user menu' }));
    expect(screen.queryByRole('menuitem', { name: 'Display settings' })).toBeNull();
    await userEvent.click(screen.getByRole('button', { name: 'Use dark mode' }));
    expect(screen.getByRole('button', { name: 'Use light mode' })).toBeTruthy();
  });
});
