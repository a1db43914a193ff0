import i18next from 'i18next';
import { initReactI18next } from 'react-i18next';
import { CORE_MESSAGES_EN } from './dictionaries/en/translation';
import { CORE_MESSAGES_ES } from './dictionaries/es/translation';
import { SUPPORTED_LANGUAGES } from './language';
import { reportMissingKey } from './reportMissingKey';

/** Start-up's first step: the default instance in English; the preferences apply the stored language. */
export function initDefaultI18n(): Promise<unknown> {
  return i18next.use(initReactI18next).init({
    resources: {
      en: { translation: CORE_MESSAGES_EN },
      es: { translation: CORE_MESSAGES_ES },
    },
    lng: 'en',
    fallbackLng: 'en',
    supportedLngs: [...SUPPORTED_LANGUAGES],
    saveMissing: true,
    missingKeyHandler: reportMissingKey,
    interpolation: { escapeValue: false },
  });
}
