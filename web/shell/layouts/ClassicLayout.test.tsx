import { render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { MemoryRouter } from 'react-router-dom';
import { describe, expect, it, vi } from 'vitest';
import type { AppUpdateState } from '../../core/updater/AppUpdateState';
import { UpdaterContext } from '../../core/updater/UpdaterContext';
import { ClassicLayout } from './ClassicLayout';

function updater(state: Partial<AppUpdateState> = {}): AppUpdateState {
  return {
    status: 'idle',
    currentVersion: '',
    required: false,
    checkNow: vi.fn(async () => {}),
    downloadAndApply: vi.fn(async () => {}),
    relaunchApp: vi.fn(async () => {}),
    ...state,
  };
}

function renderLayout(props: { currentPath?: string; auditAuthorized?: boolean } = {}, state = updater()) {
  const onLogout = vi.fn();
  render(
    <MemoryRouter>
      <UpdaterContext.Provider value={state}>
        <ClassicLayout onLogout={onLogout} {...props}>
          <p>Page body</p>
        </ClassicLayout>
      </UpdaterContext.Provider>
    </MemoryRouter>,
  );
  return { onLogout, state };
}

const navLabels = () => within(screen.getByRole('navigation')).getAllByRole('link').map((link) => link.textContent);

describe('ClassicLayout navigation', () => {
  it.each<[boolean, string[]]>([
    [false, ['Dashboard', 'Inventory', 'Transit', 'Invoices', 'Waivers', 'Representatives', 'Customers', 'Returns', 'Statistics', 'Accounting', 'User Management']],
    [true, ['Dashboard', 'Inventory', 'Transit', 'Invoices', 'Waivers', 'Representatives', 'Customers', 'Returns', 'Statistics', 'Accounting', 'Audit', 'User Management']],
  ])('with audit access %s lists %j', (auditAuthorized, labels) => {
    renderLayout({ currentPath: '/inventory', auditAuthorized });
    expect(navLabels()).toEqual(labels);
  });

  it.each<[string, string[]]>([
    ['/inventory', ['Inventory']],
    ['/users', ['User Management']],
    ['/users/profile', []],
    ['/scanner', []],
    ['/inventory/', []],
    ['', []],
  ])('on %j marks %j active', (currentPath, active) => {
    renderLayout({ currentPath });
    const links = within(screen.getByRole('navigation')).getAllByRole('link');
    expect(links.filter((link) => link.getAttribute('aria-current') === 'page').map((link) => link.textContent)).toEqual(active);
  });

  it('links each entry to its page and the brand to the dashboard', () => {
    renderLayout({ currentPath: '/invoices' });
    expect(screen.getByRole('link', { name: 'Invoices' }).getAttribute('href')).toBe('/invoices');
    expect(screen.getByRole('link', { name: /Quillmarsh/ }).getAttribute('href')).toBe('/dashboard');
  });

  it('steps aside on the dashboard: no sidebar, no top bar, no padding', () => {
    renderLayout({ currentPath: '/dashboard' });
    expect(screen.queryByRole('navigation')).toBeNull();
    expect(screen.queryByRole('button', { name: 'Open sidebar' })).toBeNull();
    expect(screen.getByRole('main').className).toBe('');
    expect(screen.getByText('Page body')).toBeTruthy();
  });

  it('opens the drawer from the top bar and closes it by its button or the backdrop', async () => {
    renderLayout({ currentPath: '/inventory' });
    const aside = screen.getByRole('complementary');
    expect(aside.className).toContain('-translate-x-full');
    await userEvent.click(screen.getByRole('button', { name: 'Open sidebar' }));
    expect(aside.className).toContain(' translate-x-0');
    await userEvent.click(screen.getByTestId('sidebar-backdrop'));
    expect(aside.className).toContain('-translate-x-full');
    await userEvent.click(screen.getByRole('button', { name: 'Open sidebar' }));
    await userEvent.click(screen.getByRole('button', { name: 'Close sidebar' }));
    expect(screen.queryByTestId('sidebar-backdrop')).toBeNull();
  });

  it('signs out with the logout button', async () => {
    const { onLogout } = renderLayout({ currentPath: '/inventory' });
    await userEvent.click(screen.getByRole('button', { name: 'Logout' }));
    expect(onLogout).toHaveBeenCalledTimes(1);
  });
});

describe('the update control', () => {
  it.each<[string, Partial<AppUpdateState>, { name: RegExp; disabled: boolean; spinning: boolean; badge: string | null; version: string | null }]>([
    ['idle in a browser', {}, { name: /^Check for Updates$/, disabled: false, spinning: false, badge: null, version: null }],
    ['idle in the host', { currentVersion: '0.5.0' }, { name: /^Check for Updates$/, disabled: false, spinning: false, badge: null, version: 'v0.5.0' }],
    ['checking', { status: 'checking', currentVersion: '0.5.0' }, { name: /^Checking\.\.\.$/, disabled: true, spinning: true, badge: null, version: 'v0.5.0' }],
    ['offering an update', { status: 'available', progress: 'v0.6.0 available', currentVersion: '0.5.0' }, { name: /^Check for Updatesv0\.6\.0 available$/, disabled: false, spinning: false, badge: 'New', version: 'v0.5.0Update ready' }],
    ['downloading', { status: 'downloading', progress: '42%', currentVersion: '0.5.0' }, { name: /^Downloading\.\.\.42%$/, disabled: true, spinning: true, badge: 'Updating', version: 'v0.5.0Update ready' }],
    ['after an error', { status: 'error', progress: 'Check failed' }, { name: /^Check for UpdatesCheck failed$/, disabled: false, spinning: false, badge: null, version: null }],
  ])('%s', (_title, state, expected) => {
    renderLayout({ currentPath: '/inventory' }, updater(state));
    const button = screen.getByRole('button', { name: expected.name }) as HTMLButtonElement;
    expect(button.disabled).toBe(expected.disabled);
    expect(button.querySelector('svg')!.classList.contains('animate-spin')).toBe(expected.spinning);
    expect(button.querySelector('.animate-pulse')?.textContent ?? null).toBe(expected.badge);
    expect(screen.queryByText(/^v\d/, { selector: 'p' })?.textContent ?? null).toBe(expected.version);
  });

  it('checks and then applies with one press', async () => {
    const order: string[] = [];
    const state = updater({
      checkNow: vi.fn(async () => void order.push('check')),
      downloadAndApply: vi.fn(async () => void order.push('apply')),
    });
    renderLayout({ currentPath: '/inventory' }, state);
    await userEvent.click(screen.getByRole('button', { name: 'Check for Updates' }));
    expect(order).toEqual(['check', 'apply']);
  });

  it('restarts into a ready update', async () => {
    const { state } = renderLayout({ currentPath: '/inventory' }, updater({ status: 'ready', progress: 'Restart to apply' }));
    const button = screen.getByRole('button', { name: 'Update' });
    await userEvent.click(button);
    expect(state.relaunchApp).toHaveBeenCalledTimes(1);
    expect(state.checkNow).not.toHaveBeenCalled();
  });
});
