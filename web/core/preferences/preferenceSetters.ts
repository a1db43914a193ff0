import { LANGUAGE_STORAGE_KEY, type Language } from '../i18n/language';
import { applyLanguage, LANGUAGE_EVENT } from './applyLanguage';
import { applyScale } from './applyScale';
import { SCALE_EVENT, SCALE_STORAGE_KEY, type DisplayScale } from './displayScale';
import { applyTheme, THEME_EVENT, THEME_STORAGE_KEY, type Theme } from './theme';

function store(key: string, value: string): void {
  try {
    localStorage.setItem(key, value);
  } catch {
    // Storage full or blocked: the choice still applies to this page.
  }
}

function announce(event: string, detail: unknown): void {
  window.dispatchEvent(new CustomEvent(event, { detail }));
}

export function saveScale(scale: DisplayScale): void {
  store(SCALE_STORAGE_KEY, String(scale));
  void applyScale(scale);
  announce(SCALE_EVENT, scale);
}

export function saveTheme(theme: Theme): void {
  store(THEME_STORAGE_KEY, theme);
  applyTheme(theme);
  announce(THEME_EVENT, theme);
}

export function saveLanguage(language: Language): void {
  store(LANGUAGE_STORAGE_KEY, language);
  applyLanguage(language);
  announce(LANGUAGE_EVENT, language);
}
