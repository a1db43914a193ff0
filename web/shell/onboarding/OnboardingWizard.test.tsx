import { act, fireEvent, render, screen } from '@testing-library/react';
import { MemoryRouter, Route, Routes } from 'react-router-dom';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { APIClientError } from '../../core/api/APIClientError';
import { initDefaultI18n } from '../../core/i18n/initDefaultI18n';
import { OnboardingWizard } from './OnboardingWizard';
import type { OnboardingService } from './OnboardingService';

let taken: Set<string>;
let service: { [K in keyof OnboardingService]: ReturnType<typeof vi.fn> } & OnboardingService;

function renderWizard(onFinished?: () => Promise<void>) {
  render(
    <MemoryRouter initialEntries={['/onboarding']}>
      <Routes>
        <Route path="/onboarding" element={<OnboardingWizard service={service} onFinished={onFinished} />} />
        <Route path="/dashboard" element={<p>dashboard page</p>} />
      </Routes>
    </MemoryRouter>,
  );
}

const nameField = () => screen.getByLabelText('Workspace name') as HTMLInputElement;
const slugField = () => screen.getByLabelText('Workspace ID') as HTMLInputElement;
const type = (field: HTMLInputElement, value: string) => fireEvent.change(field, { target: { value } });
const quiet = (ms = 350) => act(() => vi.advanceTimersByTimeAsync(ms));
const status = () => slugField().getAttribute('aria-describedby')!;
const statusText = () => document.getElementById(status())!.textContent;
const pressContinue = () => act(async () => void fireEvent.click(screen.getByRole('button', { name: 'Continue' })));

beforeAll(async () => {
  await initDefaultI18n();
});
beforeEach(() => {
  vi.useFakeTimers();
  taken = new Set(['harbor-goods']);
  service = {
    isSlugAvailable: vi.fn(async (slug: string) => !taken.has(slug)),
    createWorkspace: vi.fn(async () => ({ id: 'w-new' })),
    updateWorkspace: vi.fn(async () => undefined),
  };
});
afterEach(() => vi.useRealTimers());

describe('typing the name and the ID', () => {
  it('fills the ID from the name until the ID is edited once', async () => {
    renderWizard();
    type(nameField(), 'Café de l’Ouest');
    expect(slugField().value).toBe('cafe-de-louest');
    type(slugField(), 'My Shop');
    expect(slugField().value).toBe('my-shop');
    type(nameField(), 'Something Else');
    expect(slugField().value).toBe('my-shop');
    await quiet();
  });

  it('keeps what breaks a rule as typed and reports it without asking', async () => {
    renderWizard();
    type(slugField(), 'shop_1');
    expect(slugField().value).toBe('shop_1');
    expect(statusText()).toBe('Use lowercase letters, numbers and hyphens only.');
    expect(slugField().getAttribute('aria-invalid')).toBe('true');
    await quiet(1000);
    expect(service.isSlugAvailable).not.toHaveBeenCalled();
  });

  it('asks once, for the last value, after five quick keystrokes', async () => {
    renderWizard();
    for (const text of ['n', 'no', 'nor', 'nort', 'north']) {
      type(slugField(), text);
      await act(() => vi.advanceTimersByTimeAsync(60));
    }
    expect(statusText()).toBe('Checking availability…');
    await quiet();
    expect(service.isSlugAvailable).toHaveBeenCalledTimes(1);
    expect(service.isSlugAvailable).toHaveBeenCalledWith('north');
    expect(statusText()).toBe('north is available');
  });

  it('offers up to three free alternatives to a taken ID, and a chip checks its own', async () => {
    taken.add('harbor-goods-hq');
    renderWizard();
    type(nameField(), 'Harbor Goods');
    await quiet();
    expect(statusText()).toBe('harbor-goods is already taken');
    const chips = screen.getAllByRole('button').filter((button) => button.textContent?.startsWith('harbor-goods-'));
    expect(chips.map((chip) => chip.textContent)).toEqual(['harbor-goods-co', 'harbor-goods-2']);
    fireEvent.click(chips[0]);
    expect(slugField().value).toBe('harbor-goods-co');
    await quiet();
    expect(statusText()).toBe('harbor-goods-co is available');
    expect(screen.queryByRole('button', { name: 'harbor-goods-2' })).toBeNull();
  });
});

describe('Continue', () => {
  it('with an empty name focuses the name field and says why', async () => {
    renderWizard();
    type(slugField(), 'north');
    await quiet();
    slugField().focus();
    await pressContinue();
    expect(document.activeElement).toBe(nameField());
    expect(screen.getByText('Enter a workspace name.')).toBeTruthy();
    expect(nameField().getAttribute('aria-invalid')).toBe('true');
    expect(service.createWorkspace).not.toHaveBeenCalled();
  });

  it('after a failed check checks again instead of creating', async () => {
    service.isSlugAvailable.mockRejectedValueOnce(new Error('offline'));
    renderWizard();
    type(nameField(), 'North Star');
    await quiet();
    expect(statusText()).toBe('We couldn’t check this ID right now. Press Continue to try again.');
    await pressContinue();
    expect(document.activeElement).toBe(slugField());
    await quiet();
    expect(service.isSlugAvailable).toHaveBeenCalledTimes(2);
    expect(statusText()).toBe('north-star is available');
    expect(service.createWorkspace).not.toHaveBeenCalled();
  });

  it('creates the workspace with the trimmed name and finishes', async () => {
    const onFinished = vi.fn(async () => undefined);
    renderWizard(onFinished);
    type(nameField(), '  North Star  ');
    await quiet();
    await pressContinue();
    expect(service.createWorkspace).toHaveBeenCalledWith({ name: 'North Star', slug: 'north-star' });
    expect(onFinished).toHaveBeenCalledTimes(1);
  });

  it('without onFinished goes to the dashboard', async () => {
    renderWizard();
    type(nameField(), 'North Star');
    await quiet();
    await pressContinue();
    expect(screen.getByText('dashboard page')).toBeTruthy();
  });

  it('turns a 409 at creation into the taken state with its alternatives', async () => {
    service.createWorkspace.mockRejectedValueOnce(new APIClientError('That workspace ID is already taken.', 409, 'slug_taken'));
    renderWizard();
    type(nameField(), 'North Star');
    await quiet();
    await pressContinue();
    await quiet(0);
    expect(statusText()).toBe('north-star is already taken');
    expect(screen.getByRole('button', { name: 'north-star-hq' })).toBeTruthy();
    expect(screen.queryByRole('alert')).toBeNull();
  });

  it('after another failure shows the error box and may be pressed again', async () => {
    service.createWorkspace.mockRejectedValueOnce(new APIClientError('Injected failure.', 503));
    const onFinished = vi.fn(async () => undefined);
    renderWizard(onFinished);
    type(nameField(), 'North Star');
    await quiet();
    await pressContinue();
    expect(screen.getByRole('alert').textContent).toBe('We couldn’t finish setting up your workspace. Please try again.');
    await pressContinue();
    expect(service.createWorkspace).toHaveBeenCalledTimes(2);
    expect(onFinished).toHaveBeenCalledTimes(1);
  });

  it.each<[string, unknown, string | null]>([
    ['after a failed finish, renames the created workspace instead of creating another', undefined, null],
    ['reports a taken ID on rename', new APIClientError('taken', 409), 'That workspace ID is already taken. Please choose another.'],
    ['reports any other rename failure', new APIClientError('down', 500), 'We couldn’t save your changes. Please try again.'],
  ])('%s', async (_title, renameFailure, message) => {
    const onFinished = vi.fn<() => Promise<void>>().mockRejectedValueOnce(new Error('reload failed')).mockResolvedValue(undefined);
    if (renameFailure) service.updateWorkspace.mockRejectedValueOnce(renameFailure);
    renderWizard(onFinished);
    type(nameField(), 'North Star');
    await quiet();
    await pressContinue();
    expect(service.createWorkspace).toHaveBeenCalledTimes(1);
    expect(screen.getByRole('alert').textContent).toBe('We couldn’t finish setting up your workspace. Please try again.');
    type(nameField(), 'North Star Shop');
    await quiet();
    expect(statusText()).toBe('north-star-shop is available');
    await pressContinue();
    expect(service.updateWorkspace).toHaveBeenCalledWith({ id: 'w-new', name: 'North Star Shop', slug: 'north-star-shop' });
    expect(service.createWorkspace).toHaveBeenCalledTimes(1);
    if (message) expect(screen.getByRole('alert').textContent).toBe(message);
    else expect(onFinished).toHaveBeenCalledTimes(2);
  });
});
