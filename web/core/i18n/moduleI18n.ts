import i18next from 'i18next';
import { readStoredLanguage, SUPPORTED_LANGUAGES } from './language';
import { MODULE_MESSAGES, MODULE_NAMESPACES } from './moduleMessages';

/** The suite's own instance, independent of the default one and ready as soon as this module is evaluated. */
export const moduleI18n = i18next.createInstance();

void moduleI18n.init({
  resources: MODULE_MESSAGES,
  lng: readStoredLanguage(),
  fallbackLng: 'en',
  supportedLngs: [...SUPPORTED_LANGUAGES],
  ns: [...MODULE_NAMESPACES],
  defaultNS: 'common',
  fallbackNS: 'common',
  initAsync: false,
  returnNull: false,
  interpolation: { escapeValue: false },
});
