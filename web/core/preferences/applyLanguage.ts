import i18next from 'i18next';
import type { Language } from '../i18n/language';

export const LANGUAGE_EVENT = 'qmh:language';

/** The document's `lang` and the default dictionary instance; the suite's instance follows elsewhere. */
export function applyLanguage(language: Language): void {
  document.documentElement.setAttribute('lang', language);
  if (i18next.isInitialized && i18next.language !== language) void i18next.changeLanguage(language);
}
