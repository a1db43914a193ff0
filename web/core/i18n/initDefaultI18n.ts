import i18next from 'i18next';
import { initReactI18next } from 'react-i18next';
import { readStoredLanguage, SUPPORTED_LANGUAGES, type Language } from './language';
import { loadCoreDictionary } from './loadDictionaries';
import { reportMissingKey } from './reportMissingKey';

/**
 * Start-up's first step: the default instance in the stored language, with only that language's
 * dictionary loaded, so the first screen is in the chosen language and carries no other.
 */
export async function initDefaultI18n(language: Language = readStoredLanguage()): Promise<void> {
  if (!i18next.isInitialized) {
    await i18next.use(initReactI18next).init({
      resources: {},
      lng: language,
      fallbackLng: 'en',
      supportedLngs: [...SUPPORTED_LANGUAGES],
      saveMissing: true,
      missingKeyHandler: reportMissingKey,
      interpolation: { escapeValue: false },
    });
  }
  await loadCoreDictionary(language);
}
