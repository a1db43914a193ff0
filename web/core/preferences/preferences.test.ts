import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { installFakeHost, type FakeHost } from '../host/testing/installFakeHost';
import { applyScale } from './applyScale';
import { readStoredScale, scalePercent, stepScale, type DisplayScale } from './displayScale';
import { saveLanguage, saveScale, saveTheme } from './preferenceSetters';
import { readStoredTheme } from './theme';
import { zoomShortcut } from './zoomShortcut';

const root = document.documentElement;
let fake: FakeHost | undefined;

beforeEach(() => {
  localStorage.clear();
  root.removeAttribute('style');
  root.removeAttribute('data-theme');
});
afterEach(() => {
  fake?.uninstall();
  fake = undefined;
  vi.restoreAllMocks();
});

describe('stored display scale', () => {
  it.each<[string | null, number]>([
    [null, 1],
    ['0.8', 0.8],
    ['1.25', 1.25],
    ['1.5', 1.5],
    ['1.50', 1.5],
    ['1.2', 1],
    ['1.3', 1],
    ['2', 1],
    ['0', 1],
    ['', 1],
    ['large', 1],
    ['1.1abc', 1],
  ])('%s reads as %s', (stored, scale) => {
    if (stored !== null) localStorage.setItem('qmh_display_scale', stored);
    expect(readStoredScale()).toBe(scale);
  });

  it('reads the default when storage throws', () => {
    vi.spyOn(Storage.prototype, 'getItem').mockImplementation(() => {
      throw new Error('denied');
    });
    expect(readStoredScale()).toBe(1);
    expect(readStoredTheme()).toBe('light');
  });

  it.each<[number, string]>([
    [0.8, '80%'],
    [0.9, '90%'],
    [1.1, '110%'],
    [1.25, '125%'],
    [1.5, '150%'],
  ])('%s shows as %s', (scale, text) => {
    expect(scalePercent(scale)).toBe(text);
  });
});

describe('stored theme', () => {
  it.each<{ stored: Record<string, string>; theme: string }>([
    { stored: {}, theme: 'light' },
    { stored: { qmh_theme: 'dark' }, theme: 'dark' },
    { stored: { qmh_theme: 'light', qmh_crm_theme: 'dark' }, theme: 'light' },
    { stored: { qmh_commerce_theme: 'dark' }, theme: 'dark' },
    { stored: { qmh_crm_theme: 'dark' }, theme: 'dark' },
    { stored: { qmh_theme: 'Dark', qmh_crm_theme: 'light' }, theme: 'light' },
    { stored: { qmh_theme: 'blue', qmh_commerce_theme: 'dark' }, theme: 'dark' },
  ])('$stored reads as $theme', ({ stored, theme }) => {
    for (const [key, value] of Object.entries(stored)) localStorage.setItem(key, value);
    expect(readStoredTheme()).toBe(theme);
  });
});

describe('zoom shortcuts', () => {
  const key = (k: string, mods: Partial<Record<'ctrlKey' | 'metaKey' | 'altKey', boolean>> = { ctrlKey: true }) => ({
    key: k,
    ctrlKey: false,
    metaKey: false,
    altKey: false,
    ...mods,
  });

  it.each<{ title: string; event: ReturnType<typeof key>; scale: DisplayScale; result: number | null }>([
    { title: 'Ctrl + one up', event: key('+'), scale: 1, result: 1.1 },
    { title: 'Ctrl = one up', event: key('='), scale: 1.1, result: 1.25 },
    { title: 'Ctrl = at the top stays', event: key('='), scale: 1.5, result: 1.5 },
    { title: 'Meta - one down', event: key('-', { metaKey: true }), scale: 1.25, result: 1.1 },
    { title: 'Ctrl _ one down', event: key('_'), scale: 0.9, result: 0.8 },
    { title: 'Ctrl - at the bottom stays', event: key('-'), scale: 0.8, result: 0.8 },
    { title: 'Ctrl 0 resets', event: key('0'), scale: 0.8, result: 1 },
    { title: 'Ctrl 0 at the default', event: key('0'), scale: 1, result: 1 },
    { title: 'Ctrl Alt + is not a shortcut', event: key('+', { ctrlKey: true, altKey: true }), scale: 1, result: null },
    { title: '+ alone is not a shortcut', event: key('+', {}), scale: 1, result: null },
    { title: 'Ctrl 1 is not a shortcut', event: key('1'), scale: 1, result: null },
  ])('$title', ({ event, scale, result }) => {
    expect(zoomShortcut(event, scale)).toBe(result);
  });

  it('steps from an unknown scale as if from the default', () => {
    expect(stepScale(1.3, 1)).toBe(1.1);
  });
});

describe('applying a scale', () => {
  it.each<[number, string, string]>([
    [1.25, '1.25', '1.25'],
    [0.8, '0.8', '0.8'],
    [1, '', ''],
  ])('in a browser, %s sets zoom "%s" and --qmh-zoom "%s"', async (scale, zoom, variable) => {
    root.style.setProperty('zoom', '1.5');
    root.style.setProperty('--qmh-zoom', '1.5');
    await applyScale(scale);
    expect(root.style.getPropertyValue('zoom')).toBe(zoom);
    expect(root.style.getPropertyValue('--qmh-zoom')).toBe(variable);
  });

  it('inside the host, zooms natively and removes any browser-side zoom', async () => {
    fake = installFakeHost({ 'plugin:webview|set_webview_zoom': () => null });
    root.style.setProperty('zoom', '0.8');
    root.style.setProperty('--qmh-zoom', '0.8');
    await applyScale(1.25);
    expect(fake.calls).toEqual([{ name: 'plugin:webview|set_webview_zoom', args: { value: 1.25 } }]);
    expect(root.style.getPropertyValue('zoom')).toBe('');
    expect(root.style.getPropertyValue('--qmh-zoom')).toBe('');
  });

  it('inside the host, falls back to the browser-side zoom when the native zoom is refused', async () => {
    fake = installFakeHost({
      'plugin:webview|set_webview_zoom': () => {
        throw 'webview.set_webview_zoom not allowed';
      },
    });
    await applyScale(1.1);
    expect(root.style.getPropertyValue('zoom')).toBe('1.1');
    expect(root.style.getPropertyValue('--qmh-zoom')).toBe('1.1');
  });
});

describe('saving a preference', () => {
  it.each<{ title: string; save: () => void; key: string; stored: string; event: string; detail: unknown; applied: () => unknown }>([
    {
      title: 'a scale',
      save: () => saveScale(1.25),
      key: 'qmh_display_scale',
      stored: '1.25',
      event: 'qmh:display-scale',
      detail: 1.25,
      applied: () => root.style.getPropertyValue('--qmh-zoom'),
    },
    {
      title: 'a theme',
      save: () => saveTheme('dark'),
      key: 'qmh_theme',
      stored: 'dark',
      event: 'qmh:theme',
      detail: 'dark',
      applied: () => [root.getAttribute('data-theme'), root.style.colorScheme],
    },
    {
      title: 'a language',
      save: () => saveLanguage('es'),
      key: 'qmh_lang',
      stored: 'es',
      event: 'qmh:language',
      detail: 'es',
      applied: () => root.getAttribute('lang'),
    },
  ])('stores, applies and announces $title', async ({ save, key, stored, event, detail, applied }) => {
    const seen: unknown[] = [];
    const listener = (e: Event) => seen.push((e as CustomEvent).detail);
    window.addEventListener(event, listener);
    save();
    window.removeEventListener(event, listener);
    await Promise.resolve();
    expect(localStorage.getItem(key)).toBe(stored);
    expect(seen).toEqual([detail]);
    expect(applied()).toEqual(key === 'qmh_theme' ? ['dark', 'dark'] : stored);
  });

  it('still applies and announces when storage refuses the write', () => {
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new Error('QuotaExceededError');
    });
    const seen = vi.fn();
    window.addEventListener('qmh:theme', seen);
    saveTheme('dark');
    window.removeEventListener('qmh:theme', seen);
    expect(root.getAttribute('data-theme')).toBe('dark');
    expect(seen).toHaveBeenCalledTimes(1);
  });
});
