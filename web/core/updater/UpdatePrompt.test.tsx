import { act, fireEvent, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeAll, describe, expect, it, vi } from 'vitest';
import type { UpdaterSnapshot } from './AppUpdateState';
import type { UpdaterClient } from './createUpdaterClient';
import { lazyUpdateDialog } from './lazyUpdateDialog';
import { UpdatePrompt } from './UpdatePrompt';
import { UpdaterProvider } from './UpdaterProvider';
import { useAppUpdater } from './useAppUpdater';

/** A client whose state the test sets; its actions only record their calls. */
function fakeClient(initial: Partial<UpdaterSnapshot>) {
  let snapshot: UpdaterSnapshot = { status: 'idle', currentVersion: '1.0.0', required: false, ...initial };
  const listeners = new Set<() => void>();
  const client: UpdaterClient = {
    getSnapshot: () => snapshot,
    subscribe: (listener) => {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
    start: () => () => {},
    checkNow: vi.fn(async () => {}),
    downloadAndApply: vi.fn(async () => {}),
    relaunchApp: vi.fn(async () => {}),
  };
  const set = (changes: Partial<UpdaterSnapshot>) =>
    act(() => {
      snapshot = { ...snapshot, ...changes };
      listeners.forEach((listener) => listener());
    });
  return { client, set };
}

function renderPrompt(initial: Partial<UpdaterSnapshot>) {
  const fake = fakeClient(initial);
  render(
    <UpdaterProvider createClient={() => fake.client}>
      <button type="button">Page</button>
      <UpdatePrompt />
    </UpdaterProvider>,
  );
  return fake;
}

const pill = () => screen.queryByRole('button', { name: /^(Update|Downloading)/ });
// The dialog is its own chunk in the app; here it is in before the first case.
beforeAll(async () => {
  await lazyUpdateDialog.prefetch();
});

const dialog = () => screen.queryByRole('alertdialog');

describe('the update pill', () => {
  it.each<[string, string | null, Partial<UpdaterSnapshot>]>([
    ['idle', null, { status: 'idle', progress: 'Up to date' }],
    ['checking', null, { status: 'checking' }],
    ['error', null, { status: 'error', error: 'x' }],
    ['available with a version', 'Update available (v1.2.0)', { status: 'available', availableVersion: '1.2.0' }],
    ['available without a version', 'Update available', { status: 'available' }],
    ['downloading with progress', 'Downloading 42%', { status: 'downloading', progress: '42%' }],
    ['downloading without progress', 'Downloading', { status: 'downloading' }],
    ['ready', 'Update ready — Restart', { status: 'ready', progress: 'Restart to apply' }],
  ])('%s shows %j', (_title, text, state) => {
    renderPrompt(state);
    expect(pill()?.textContent ?? null).toBe(text);
  });

  it('opens the dialog when clicked', async () => {
    renderPrompt({ status: 'available', availableVersion: '1.2.0' });
    expect(dialog()).toBeNull();
    await userEvent.click(pill()!);
    expect(screen.getByRole('alertdialog', { name: 'A new version is available' })).toBeTruthy();
  });
});

describe('the update dialog', () => {
  it('offers an optional update without notes, with "Later" and "Install & Restart" focused', async () => {
    const { client } = renderPrompt({ status: 'available', availableVersion: '1.2.0' });
    await userEvent.click(pill()!);
    const box = screen.getByRole('alertdialog', { name: 'A new version is available' });
    expect(box.textContent).toContain('Version 1.2.0');
    expect(box.textContent).not.toContain('Required update');
    expect(screen.getByText('No release notes were provided for this version.').tagName).toBe('EM');
    expect(box.getAttribute('aria-describedby')).toBe('update-dialog-notes');
    const buttons = screen.getAllByRole('button').filter((button) => box.contains(button));
    expect(buttons.map((button) => button.textContent)).toEqual(['Later', 'Install & Restart']);
    expect(document.activeElement?.textContent).toBe('Install & Restart');
    await userEvent.click(screen.getByRole('button', { name: 'Install & Restart' }));
    expect(client.downloadAndApply).toHaveBeenCalledTimes(1);
  });

  it('keeps the notes as written', async () => {
    renderPrompt({ status: 'available', availableVersion: '1.2.0', notes: 'Fixes:\n- printing\n- labels' });
    await userEvent.click(pill()!);
    expect(document.getElementById('update-dialog-notes')?.textContent).toBe('Fixes:\n- printing\n- labels');
  });

  it.each<[string, string, Partial<UpdaterSnapshot>, boolean]>([
    ['ready', 'Restart now', { status: 'ready', progress: 'Restart to apply' }, false],
    ['downloading with progress', 'Downloading 25%', { status: 'downloading', progress: '25%' }, true],
    ['downloading without progress', 'Downloading…', { status: 'downloading' }, true],
    ['failed', 'Try again', { status: 'error', error: 'signature mismatch', progress: 'Update failed' }, false],
  ])('when %s offers "%s"', async (_title, label, state, disabled) => {
    const fake = renderPrompt({ status: 'available', availableVersion: '1.2.0' });
    await userEvent.click(pill()!);
    fake.set(state);
    const primary = within(dialog()!).getByRole('button', { name: label }) as HTMLButtonElement;
    expect(primary.disabled).toBe(disabled);
    if (!disabled) expect(document.activeElement).toBe(primary);
  });

  it('shows the download progress and the failure in their regions', async () => {
    const fake = renderPrompt({ status: 'available', availableVersion: '1.2.0' });
    await userEvent.click(pill()!);
    fake.set({ status: 'downloading', progress: '50%' });
    expect(screen.getByText('Downloading update — 50%')).toBeTruthy();
    expect(screen.queryByRole('button', { name: 'Later' })).toBeNull();
    fake.set({ status: 'error', error: 'disk full' });
    expect(screen.getByRole('alert').textContent).toBe('The update could not be installed.disk full');
    await userEvent.click(screen.getByRole('button', { name: 'Try again' }));
    expect(fake.client.downloadAndApply).toHaveBeenCalledTimes(1);
    fake.set({ status: 'ready' });
    expect(screen.getByRole('alertdialog', { name: 'Update ready to install' })).toBeTruthy();
    await userEvent.click(screen.getByRole('button', { name: 'Restart now' }));
    expect(fake.client.relaunchApp).toHaveBeenCalledTimes(1);
  });

  it.each<[string, (box: HTMLElement) => Promise<void>]>([
    ['Escape', async () => {
      await userEvent.keyboard('{Escape}');
    }],
    ['a press on the backdrop', async (box) => void fireEvent.mouseDown(box.parentElement!)],
    ['"Later"', async () => userEvent.click(screen.getByRole('button', { name: 'Later' }))],
  ])('closes an optional update by %s, and a press inside does not close it', async (_title, close) => {
    renderPrompt({ status: 'available', availableVersion: '1.2.0' });
    await userEvent.click(pill()!);
    const box = dialog()!;
    fireEvent.mouseDown(box);
    expect(dialog()).not.toBeNull();
    await close(box);
    expect(dialog()).toBeNull();
  });

  it('closes when the updater returns to idle', async () => {
    const fake = renderPrompt({ status: 'available', availableVersion: '1.2.0' });
    await userEvent.click(pill()!);
    fake.set({ status: 'error' });
    expect(dialog()).not.toBeNull();
    fake.set({ status: 'idle' });
    expect(dialog()).toBeNull();
  });

  it('keeps Tab among its own buttons', async () => {
    renderPrompt({ status: 'available', availableVersion: '1.2.0' });
    await userEvent.click(pill()!);
    await userEvent.tab();
    expect(document.activeElement?.textContent).toBe('Later');
    await userEvent.tab({ shift: true });
    expect(document.activeElement?.textContent).toBe('Install & Restart');
    await userEvent.tab();
    await userEvent.tab();
    expect(document.activeElement?.textContent).toBe('Install & Restart');
  });
});

describe('a mandatory update', () => {
  it('opens by itself, downloads once without a click, cannot be dismissed and restarts once installed', async () => {
    const fake = renderPrompt({ status: 'available', availableVersion: '2.0.0', required: true });
    const box = screen.getByRole('alertdialog', { name: 'A new version is available' });
    expect(box.textContent).toContain('Version 2.0.0 · Required update');
    expect(screen.queryByRole('button', { name: 'Later' })).toBeNull();
    expect(fake.client.downloadAndApply).toHaveBeenCalledTimes(1);

    await userEvent.keyboard('{Escape}');
    fireEvent.mouseDown(box.parentElement!);
    expect(dialog()).not.toBeNull();

    fake.set({ status: 'downloading', progress: '10%' });
    fake.set({ status: 'available' });
    expect(fake.client.downloadAndApply).toHaveBeenCalledTimes(1);
    fake.set({ status: 'ready' });
    fake.set({ progress: 'Restart to apply' });
    expect(fake.client.relaunchApp).toHaveBeenCalledTimes(1);
  });

  it('stays closed once closed while the status stays "available"', async () => {
    const fake = renderPrompt({ status: 'available', availableVersion: '2.0.0', required: true });
    fake.set({ required: false });
    await userEvent.click(screen.getByRole('button', { name: 'Later' }));
    expect(dialog()).toBeNull();
    fake.set({ progress: 'v2.0.0 available' });
    expect(dialog()).toBeNull();
  });
});

it('refuses to be read outside its provider', () => {
  const Reader = () => {
    useAppUpdater();
    return null;
  };
  vi.spyOn(console, 'error').mockImplementation(() => {});
  expect(() => render(<Reader />)).toThrow('useAppUpdater must be used within an UpdaterProvider');
  vi.restoreAllMocks();
});
