import i18next from 'i18next';
import { readStoredLanguage, SUPPORTED_LANGUAGES } from './language';
import { MODULE_NAMESPACES } from './moduleNamespaces';

/**
 * The suite's own instance, independent of the default one. Its dictionaries arrive per language
 * (`loadModuleDictionaries`); the suite opens only once the stored language's are in.
 */
export const moduleI18n = i18next.createInstance();

void moduleI18n.init({
  resources: {},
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
