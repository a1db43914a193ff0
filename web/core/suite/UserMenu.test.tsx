import { act, fireEvent, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { setModuleLanguage } from '../i18n/moduleLanguage';
import { DEMO_USER } from '../session/demoUser';
import type { SuiteAccount } from '../session/SuiteAccount';
import { UserMenu } from './UserMenu';

beforeEach(() => setModuleLanguage('en'));

const profileButton = () => screen.getByRole('button', { expanded: false });

describe('UserMenu', () => {
  it.each<[string, 'en' | 'es', string]>([
    ['Owner', 'es', 'Propietario'],
    ['Read only', 'es', 'Solo lectura'],
    ['Read only', 'en', 'Read only'],
    ['Administrator', 'es', 'Administrator'],
  ])('shows the role %s in %s as %s', (role, language, shown) => {
    setModuleLanguage(language);
    render(<UserMenu session={{ name: 'Olivia Owner', role }} />);
    expect(profileButton().querySelector('small')?.textContent).toBe(shown);
  });

  it('shows the initials, name and role, and opens a menu with the e-mail and the items the account offers', async () => {
    const onExit = vi.fn();
    const onOpenDisplaySettings = vi.fn();
    const account: SuiteAccount = { name: 'olivia owner', role: 'Owner', email: 'olivia@harbor.example', onLogout: vi.fn(async () => {}), onOpenDisplaySettings };
    render(<UserMenu session={account} onExit={onExit} />);
    const button = profileButton();
    expect(button.textContent).toContain('OO');
    expect(button.textContent).toContain('Owner');
    expect(button.getAttribute('aria-haspopup')).toBe('menu');
    await userEvent.click(button);
    expect(button.getAttribute('aria-expanded')).toBe('true');
    expect(screen.getByRole('menu').textContent).toContain('olivia@harbor.example');
    expect(screen.getAllByRole('menuitem').map((item) => item.textContent)).toEqual(['Back to workspace', 'Display settings', 'Sign out']);
    const focusWhenOpened = vi.fn(() => document.activeElement);
    onOpenDisplaySettings.mockImplementation(focusWhenOpened);
    await userEvent.click(screen.getByRole('menuitem', { name: 'Display settings' }));
    expect(onOpenDisplaySettings).toHaveBeenCalledTimes(1);
    // The item goes away with the menu: the settings start from its button, so they give the focus back there.
    expect(focusWhenOpened).toHaveReturnedWith(button);
    expect(screen.queryByRole('menu')).toBeNull();
    await userEvent.click(button);
    await userEvent.click(screen.getByRole('menuitem', { name: 'Back to workspace' }));
    expect(onExit).toHaveBeenCalledTimes(1);
    expect(screen.queryByRole('menu')).toBeNull();
  });

  it('offers the demo note instead of signing out when the account has no sign-out', async () => {
    render(<UserMenu session={DEMO_USER} />);
    await userEvent.click(profileButton());
    expect(screen.queryAllByRole('menuitem')).toEqual([]);
    expect(screen.getByText('Demo mode — sign in through the QMH portal.').classList.contains('user-menu-note')).toBe(true);
  });

  it.each<{ outcome: string; settle: (finish: { resolve: () => void; reject: (e: Error) => void }) => void }>([
    { outcome: 'succeeds', settle: ({ resolve }) => resolve() },
    { outcome: 'fails', settle: ({ reject }) => reject(new Error('network')) },
  ])('keeps sign-out busy until the call ends, and usable again when it $outcome', async ({ settle }) => {
    let finish!: { resolve: () => void; reject: (e: Error) => void };
    const onLogout = vi.fn(() => new Promise<void>((resolve, reject) => (finish = { resolve, reject })));
    render(<UserMenu session={{ name: 'Sam Staff', role: 'Staff', onLogout }} />);
    await userEvent.click(profileButton());
    await userEvent.click(screen.getByRole('menuitem', { name: 'Sign out' }));
    const busy = screen.getByRole('menuitem', { name: 'Signing out…' });
    expect((busy as HTMLButtonElement).disabled).toBe(true);
    fireEvent.click(busy);
    expect(onLogout).toHaveBeenCalledTimes(1);
    await act(async () => settle(finish));
    expect((screen.getByRole('menuitem', { name: 'Sign out' }) as HTMLButtonElement).disabled).toBe(false);
  });

  it.each<[string, () => void]>([
    ['a press outside', () => fireEvent.mouseDown(document.body)],
    ['Escape', () => fireEvent.keyDown(document, { key: 'Escape' })],
  ])('closes on %s but not on a press inside', async (_title, dismiss) => {
    render(<UserMenu session={DEMO_USER} />);
    await userEvent.click(profileButton());
    fireEvent.mouseDown(screen.getByRole('menu'));
    expect(screen.getByRole('menu')).toBeTruthy();
    act(dismiss);
    expect(screen.queryByRole('menu')).toBeNull();
  });
});
