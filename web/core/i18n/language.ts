export type Language = 'en' | 'es';

export const SUPPORTED_LANGUAGES: readonly Language[] = ['en', 'es'];

export const LANGUAGE_STORAGE_KEY = 'qmh_lang';

/** The stored choice; anything else, and storage that cannot be read, is English. */
export function readStoredLanguage(): Language {
  try {
    return globalThis.localStorage?.getItem(LANGUAGE_STORAGE_KEY) === 'es' ? 'es' : 'en';
  } catch {
    return 'en';
  }
}
