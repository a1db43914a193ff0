import { act, fireEvent, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import i18next from 'i18next';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { initDefaultI18n } from '../i18n/initDefaultI18n';
import { LanguageButton } from './LanguageButton';
import { lazyDisplaySettingsDialog } from './lazyDisplaySettingsDialog';
import { PreferencesProvider } from './PreferencesProvider';
import { ThemeButton } from './ThemeButton';
import { usePreferences } from './usePreferences';

const root = document.documentElement;

function Probe() {
  const preferences = usePreferences();
  if (!preferences) return <p>no provider</p>;
  return (
    <>
      <p data-testid="state">{`${preferences.scale} ${preferences.theme} ${preferences.language}`}</p>
      <button type="button" onClick={preferences.openDisplaySettings}>
        Open settings
      </button>
    </>
  );
}

function renderWithProvider() {
  return render(
    <PreferencesProvider>
      <Probe />
      <LanguageButton />
      <ThemeButton />
    </PreferencesProvider>,
  );
}

const state = () => screen.getByTestId('state').textContent;

beforeAll(async () => {
  await lazyDisplaySettingsDialog.prefetch();
  await initDefaultI18n();
});
beforeEach(async () => {
  localStorage.clear();
  root.removeAttribute('style');
  root.removeAttribute('data-theme');
  root.setAttribute('lang', 'en');
  await i18next.changeLanguage('en');
});
afterEach(() => vi.restoreAllMocks());

describe('PreferencesProvider', () => {
  it('starts from storage and applies the stored choices to the document and the default dictionaries', async () => {
    localStorage.setItem('qmh_display_scale', '1.25');
    localStorage.setItem('qmh_theme', 'dark');
    localStorage.setItem('qmh_lang', 'es');
    renderWithProvider();
    expect(state()).toBe('1.25 dark es');
    await act(async () => {});
    expect(root.style.getPropertyValue('--qmh-zoom')).toBe('1.25');
    expect(root.getAttribute('data-theme')).toBe('dark');
    expect(root.getAttribute('lang')).toBe('es');
    expect(i18next.language).toBe('es');
  });

  it('follows events sent from elsewhere without storing or applying them', () => {
    renderWithProvider();
    act(() => {
      window.dispatchEvent(new CustomEvent('qmh:theme', { detail: 'dark' }));
      window.dispatchEvent(new CustomEvent('qmh:display-scale', { detail: 0.9 }));
      window.dispatchEvent(new CustomEvent('qmh:language', { detail: 'es' }));
    });
    expect(state()).toBe('0.9 dark es');
    expect(localStorage.getItem('qmh_theme')).toBeNull();
    expect(root.getAttribute('data-theme')).toBe('light');
  });

  it.each([
    { detail: 1.2, name: 'qmh:display-scale' },
    { detail: 'blue', name: 'qmh:theme' },
    { detail: 'fr', name: 'qmh:language' },
  ])('ignores $name with the unknown value $detail', ({ detail, name }) => {
    renderWithProvider();
    act(() => {
      window.dispatchEvent(new CustomEvent(name, { detail }));
    });
    expect(state()).toBe('1 light en');
  });

  it.each<{ title: string; stored: string | null; key: string; mods: object; scale: string; storedAfter: string | null }>([
    { title: 'Ctrl = one step up', stored: null, key: '=', mods: { ctrlKey: true }, scale: '1.1', storedAfter: '1.1' },
    { title: 'Ctrl = at the largest changes nothing', stored: '1.5', key: '=', mods: { ctrlKey: true }, scale: '1.5', storedAfter: '1.5' },
    { title: 'Meta - one step down', stored: '1.25', key: '-', mods: { metaKey: true }, scale: '1.1', storedAfter: '1.1' },
    { title: 'Ctrl 0 at the default changes nothing', stored: null, key: '0', mods: { ctrlKey: true }, scale: '1', storedAfter: null },
    { title: 'Ctrl 0 at 0.8 resets', stored: '0.8', key: '0', mods: { ctrlKey: true }, scale: '1', storedAfter: '1' },
  ])('$title and cancels the browser zoom', async ({ stored, key, mods, scale, storedAfter }) => {
    if (stored) localStorage.setItem('qmh_display_scale', stored);
    renderWithProvider();
    const event = new KeyboardEvent('keydown', { key, cancelable: true, ...mods });
    act(() => {
      window.dispatchEvent(event);
    });
    await act(async () => {});
    expect(event.defaultPrevented).toBe(true);
    expect(state()?.split(' ')[0]).toBe(scale);
    expect(localStorage.getItem('qmh_display_scale')).toBe(storedAfter);
    if (scale === '1') {
      expect(root.style.getPropertyValue('zoom')).toBe('');
      expect(root.style.getPropertyValue('--qmh-zoom')).toBe('');
    }
  });

  it('steps from the newest scale when shortcuts come faster than renders', async () => {
    localStorage.setItem('qmh_display_scale', '1.5');
    renderWithProvider();
    for (const key of ['=', '0', '-']) window.dispatchEvent(new KeyboardEvent('keydown', { key, ctrlKey: true, cancelable: true }));
    await act(async () => {});
    expect(localStorage.getItem('qmh_display_scale')).toBe('0.9');
    expect(state()?.split(' ')[0]).toBe('0.9');
  });

  it('leaves Ctrl Alt + to the page', () => {
    renderWithProvider();
    const event = new KeyboardEvent('keydown', { key: '+', ctrlKey: true, altKey: true, cancelable: true });
    act(() => {
      window.dispatchEvent(event);
    });
    expect(event.defaultPrevented).toBe(false);
    expect(state()).toBe('1 light en');
  });

  it('stops listening when it unmounts', () => {
    const view = renderWithProvider();
    view.unmount();
    const event = new KeyboardEvent('keydown', { key: '=', ctrlKey: true, cancelable: true });
    window.dispatchEvent(event);
    expect(event.defaultPrevented).toBe(false);
  });
});

describe('LanguageButton and ThemeButton', () => {
  it('render nothing outside the provider', () => {
    const { container } = render(
      <>
        <LanguageButton />
        <ThemeButton />
      </>,
    );
    expect(container.innerHTML).toBe('');
  });

  it('switch the language everywhere it is kept', async () => {
    renderWithProvider();
    const button = screen.getByRole('button', { name: 'Cambiar a español' });
    expect(button.textContent).toBe('EN');
    expect(button.getAttribute('lang')).toBe('es');
    await userEvent.click(button);
    expect(i18next.language).toBe('es');
    expect(root.getAttribute('lang')).toBe('es');
    expect(localStorage.getItem('qmh_lang')).toBe('es');
    const back = screen.getByRole('button', { name: 'Switch to English' });
    expect(back.textContent).toBe('ES');
    expect(back.getAttribute('lang')).toBe('en');
  });

  it('toggle the theme', async () => {
    renderWithProvider();
    await userEvent.click(screen.getByRole('button', { name: 'Use dark mode' }));
    expect(root.getAttribute('data-theme')).toBe('dark');
    expect(localStorage.getItem('qmh_theme')).toBe('dark');
    await userEvent.click(screen.getByRole('button', { name: 'Use light mode' }));
    expect(root.getAttribute('data-theme')).toBe('light');
  });
});

describe('display settings dialog', () => {
  async function openDialog() {
    renderWithProvider();
    const opener = screen.getByRole('button', { name: 'Open settings' });
    await userEvent.click(opener);
    return { opener, dialog: screen.getByRole('dialog', { name: 'Display settings' }) };
  }

  it('opens with the focus on the checked theme and gives it back on close', async () => {
    const { opener } = await openDialog();
    expect(document.activeElement).toBe(screen.getByRole('radio', { name: 'Light' }));
    await userEvent.click(screen.getByRole('button', { name: 'Done' }));
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(document.activeElement).toBe(opener);
  });

  it.each<{ title: string; close: () => Promise<unknown> | void }>([
    { title: 'Escape', close: () => userEvent.keyboard('{Escape}') },
    { title: 'the close button', close: () => userEvent.click(screen.getByRole('button', { name: 'Close' })) },
    { title: 'a mouse-down on the overlay', close: () => void fireEvent.mouseDown(screen.getByRole('dialog').parentElement!) },
  ])('closes with $title', async ({ close }) => {
    await openDialog();
    await act(async () => {
      await close();
    });
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  it('stays open on a mouse-down inside the dialog', async () => {
    const { dialog } = await openDialog();
    fireEvent.mouseDown(dialog);
    expect(screen.getByRole('dialog')).toBeTruthy();
  });

  it('steps the text size and keeps the limits', async () => {
    localStorage.setItem('qmh_display_scale', '1.25');
    await openDialog();
    const larger = screen.getByRole('button', { name: 'Make text larger' });
    const smaller = screen.getByRole('button', { name: 'Make text smaller' });
    const reset = screen.getByRole('button', { name: 'Reset to default' });
    await userEvent.click(larger);
    expect(state()).toMatch(/^1.5 /);
    expect((larger as HTMLButtonElement).disabled).toBe(true);
    expect(screen.getByText('150%')).toBeTruthy();
    await userEvent.click(reset);
    expect(state()).toMatch(/^1 /);
    expect((reset as HTMLButtonElement).disabled).toBe(true);
    await userEvent.click(screen.getByRole('radio', { name: /Smaller · 80%/ }));
    expect(state()).toMatch(/^0.8 /);
    expect((smaller as HTMLButtonElement).disabled).toBe(true);
    expect(localStorage.getItem('qmh_display_scale')).toBe('0.8');
  });

  it('lists the six steps with their sample sizes and changes the theme from its radio group', async () => {
    await openDialog();
    const steps = screen.getAllByRole('radio').slice(2);
    expect(steps.map((radio) => radio.closest('label')!.textContent)).toEqual([
      'AaSmaller · 80%',
      'AaSmall · 90%',
      'AaDefault · 100%',
      'AaLarge · 110%',
      'AaLarger · 125%',
      'AaLargest · 150%',
    ]);
    const sizes = steps.map((radio) => (radio.nextElementSibling as HTMLElement).style.fontSize);
    expect(sizes).toEqual(['12px', '14px', '15px', '17px', '19px', '23px']);
    await userEvent.click(screen.getByRole('radio', { name: 'Dark' }));
    expect(root.getAttribute('data-theme')).toBe('dark');
    expect(screen.getByText('Ctrl +')).toBeTruthy();
    expect(screen.getByText('Ctrl \u2212')).toBeTruthy();
  });
});
