import { act, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { setModuleLanguage } from '../i18n/moduleLanguage';
import { useShellToast, type ShellToastKind } from './useShellToast';
import { usdFormatter } from './usdFormatter';

let show: (message: string, kind?: ShellToastKind) => void;
function Host() {
  const toast = useShellToast();
  show = toast.show;
  return <>{toast.toast}</>;
}

beforeEach(() => {
  vi.useFakeTimers();
  setModuleLanguage('en');
});
afterEach(() => vi.useRealTimers());

const toastText = () => document.querySelector('.qmh-toast')?.textContent ?? null;

describe('useShellToast', () => {
  it('a success shown twice within 5000 ms stays until 5000 ms after the second', () => {
    render(<Host />);
    act(() => show('Saved'));
    expect(screen.getByRole('status').textContent).toContain('Saved');
    act(() => vi.advanceTimersByTime(3000));
    act(() => show('Saved again'));
    act(() => vi.advanceTimersByTime(4999));
    expect(toastText()).toContain('Saved again');
    act(() => vi.advanceTimersByTime(1));
    expect(toastText()).toBeNull();
  });

  it('an error after a success cancels the success timer and stays until dismissed', () => {
    render(<Host />);
    act(() => show('Saved', 'success'));
    act(() => show('Could not save', 'error'));
    const alert = screen.getByRole('alert');
    expect(alert.classList.contains('qmh-toast--error')).toBe(true);
    act(() => vi.advanceTimersByTime(60_000));
    expect(toastText()).toContain('Could not save');
    fireEvent.click(screen.getByRole('button', { name: 'Dismiss' }));
    expect(toastText()).toBeNull();
  });

  it('leaves no timer behind when its user unmounts', () => {
    const view = render(<Host />);
    act(() => show('Saved'));
    view.unmount();
    expect(vi.getTimerCount()).toBe(0);
  });
});

describe('usdFormatter', () => {
  it.each<['en' | 'es', number, string]>([
    ['en', 1234.5, '$1,234.50'],
    ['en', 0, '$0.00'],
    ['en', -5, '-$5.00'],
    ['es', 1234.5, new Intl.NumberFormat('es-US', { style: 'currency', currency: 'USD' }).format(1234.5)],
  ])('in %s writes %d as %s', (language, amount, text) => {
    setModuleLanguage(language);
    expect(usdFormatter.format(amount)).toBe(text);
  });
});
