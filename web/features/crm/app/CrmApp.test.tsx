import { act, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { AccountSummary } from '../../../core/account/AccountSummary';
import { CrmApp } from './CrmApp';

vi.hoisted(() => {
  process.env.TZ = 'America/New_York';
});

const root = (container: HTMLElement) => container.querySelector('.crm-module')!;
const bell = () => screen.getByRole('button', { name: /^Notifications/ });
const openMenu = () => userEvent.click(screen.getByRole('button', { expanded: false, name: /Sofia Marlowe|Rita Quill/ }));

const account = (overrides: Partial<AccountSummary> = {}): AccountSummary => ({
  name: 'Rita Quill',
  email: 'rita@example.com',
  role: 'Owner',
  onLogout: vi.fn(() => Promise.resolve()),
  onOpenDisplaySettings: vi.fn(),
  theme: 'dark',
  onThemeChange: vi.fn(),
  ...overrides,
});

beforeEach(() => {
  localStorage.clear();
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(new Date(2026, 2, 10, 11, 0));
});
afterEach(() => vi.useRealTimers());

describe('theme', () => {
  it('follows the account’s theme whatever the CRM’s key holds, and asks the account to change it', async () => {
    localStorage.setItem('qmh_crm_theme', 'light');
    const shared = account();
    const { container } = render(<CrmApp account={shared} />);
    expect(root(container).className).toBe('crm-module theme-dark');
    await userEvent.click(screen.getByRole('button', { name: 'Use light mode' }));
    expect(shared.onThemeChange).toHaveBeenCalledWith('light');
    expect(localStorage.getItem('qmh_crm_theme')).toBe('light');
  });

  it('leaves an absent key absent while it follows the account', () => {
    render(<CrmApp account={account()} />);
    expect(localStorage.getItem('qmh_crm_theme')).toBeNull();
  });

  it.each<[string | null, string, string]>([
    ['dark', 'theme-dark', 'light'],
    ['light', 'theme-light', 'dark'],
    ['purple', 'theme-light', 'dark'],
    [null, 'theme-light', 'dark'],
  ])('without an account, %j under the key shows %s and the switch writes %s', async (stored, shown, written) => {
    if (stored) localStorage.setItem('qmh_crm_theme', stored);
    const { container } = render(<CrmApp />);
    expect(root(container).classList.contains(shown)).toBe(true);
    await userEvent.click(screen.getByRole('button', { name: /^Use (light|dark) mode$/ }));
    expect(localStorage.getItem('qmh_crm_theme')).toBe(written);
    expect(root(container).classList.contains(`theme-${written}`)).toBe(true);
  });
});

describe('account menu', () => {
  it('shows the current owner and the demo note, and no sign-out, without an account', async () => {
    render(<CrmApp />);
    await openMenu();
    const menu = screen.getByRole('menu');
    expect(menu.textContent).toContain('Sofia Marlowe');
    expect(within(menu).getByText('Demo mode — sign in through the QMH portal.')).toBeTruthy();
    expect(within(menu).queryByRole('menuitem', { name: 'Sign out' })).toBeNull();
    expect(within(menu).queryByRole('menuitem', { name: 'Back to workspace' })).toBeNull();
    expect(screen.getByText('Sales Manager')).toBeTruthy();
  });

  it('reads "Signing out…" while the sign-out runs, and "Sign out" again when it fails', async () => {
    let fail!: (error: Error) => void;
    const shared = account({ onLogout: vi.fn(() => new Promise<void>((_, reject) => (fail = reject))) });
    render(<CrmApp account={shared} onExit={vi.fn()} />);
    await openMenu();
    await userEvent.click(screen.getByRole('menuitem', { name: 'Sign out' }));
    const item = screen.getByRole('menuitem', { name: 'Signing out…' });
    expect(item).toHaveProperty('disabled', true);
    await act(async () => fail(new Error('offline')));
    expect(screen.getByRole('menuitem', { name: 'Sign out' })).toHaveProperty('disabled', false);
  });

  it('runs the exit and the display settings, closing itself; Escape closes it', async () => {
    const shared = account();
    const onExit = vi.fn();
    render(<CrmApp account={shared} onExit={onExit} />);
    await openMenu();
    await userEvent.click(screen.getByRole('menuitem', { name: 'Display settings' }));
    expect(shared.onOpenDisplaySettings).toHaveBeenCalled();
    expect(screen.queryByRole('menu')).toBeNull();
    await openMenu();
    await userEvent.keyboard('{Escape}');
    expect(screen.queryByRole('menu')).toBeNull();
    await openMenu();
    await userEvent.click(screen.getByRole('menuitem', { name: 'Back to workspace' }));
    expect(onExit).toHaveBeenCalledTimes(1);
  });
});

describe('shell', () => {
  it('counts 9 open deals and 6 activities due in the sidebar, and the target on the 10th', () => {
    render(<CrmApp />);
    const nav = screen.getByRole('navigation', { name: 'CRM' });
    expect(within(nav).getByRole('button', { name: /^Pipeline\s?9$/ })).toBeTruthy();
    expect(within(nav).getByRole('button', { name: /^Activities\s?6$/ })).toBeTruthy();
    expect(within(nav).getByRole('button', { name: 'Overview' }).getAttribute('aria-current')).toBe('page');
    expect(screen.getByText('My monthly target').parentElement!.textContent).toContain('$26,300 / $60,000');
  });

  it('clears the bell’s 3 with "Mark all as read" and keeps the panel open', async () => {
    render(<CrmApp />);
    expect(bell().textContent).toBe('3');
    await userEvent.click(bell());
    await userEvent.click(screen.getByRole('button', { name: 'Mark all as read' }));
    expect(bell().textContent).toBe('');
    expect(screen.getByRole('region', { name: 'Notifications' })).toBeTruthy();
  });

  it('opens Activities from an overdue entry, and the deal from a closing one', async () => {
    render(<CrmApp />);
    await userEvent.click(bell());
    await userEvent.click(screen.getByRole('button', { name: /^Overdue: Send revised proposal/ }));
    expect(screen.queryByRole('region', { name: 'Notifications' })).toBeNull();
    expect(screen.getByRole('button', { name: /^Activities\s?6$/ }).getAttribute('aria-current')).toBe('page');
    expect(bell().textContent).toBe('2');
    await userEvent.click(bell());
    await userEvent.click(screen.getByRole('button', { name: /closes in 6 days/ }));
    expect(screen.getByRole('dialog', { name: 'Annual tire supply contract' })).toBeTruthy();
  });

  it('says once that changes will not survive when the storage refuses to write', async () => {
    const setItem = vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('full', 'QuotaExceededError');
    });
    render(<CrmApp />);
    expect(screen.getAllByRole('alert')).toHaveLength(1);
    await userEvent.click(screen.getByRole('button', { name: 'Dismiss' }));
    await userEvent.click(screen.getByRole('button', { name: 'Use dark mode' }));
    expect(screen.queryByRole('alert')).toBeNull();
    setItem.mockRestore();
  });
});
