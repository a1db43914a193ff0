export type Theme = 'light' | 'dark';

export const THEME_STORAGE_KEY = 'qmh_theme';
export const THEME_EVENT = 'qmh:theme';
// Written by the older per-module theme switches; read only while no shared choice exists.
const LEGACY_THEME_KEYS = ['qmh_crm_theme', 'qmh_commerce_theme'];

export function readStoredTheme(): Theme {
  try {
    const stored = localStorage.getItem(THEME_STORAGE_KEY);
    if (stored === 'light' || stored === 'dark') return stored;
    return LEGACY_THEME_KEYS.some((key) => localStorage.getItem(key) === 'dark') ? 'dark' : 'light';
  } catch {
    return 'light';
  }
}

export function applyTheme(theme: Theme): void {
  const root = document.documentElement;
  root.setAttribute('data-theme', theme);
  root.style.colorScheme = theme;
}
