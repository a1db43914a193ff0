import type { Language } from './language';
import { hasModuleDictionaries, loadModuleDictionaries } from './loadDictionaries';
import { moduleI18n } from './moduleI18n';

export function currentLanguage(): Language {
  return moduleI18n.language === 'es' ? 'es' : 'en';
}

export function localeFor(language: string): 'en-US' | 'es-US' {
  return language === 'es' ? 'es-US' : 'en-US';
}

export function currentLocale(): 'en-US' | 'es-US' {
  return localeFor(currentLanguage());
}

let latestWanted: Language | null = null;

/**
 * Switches the suite's texts only: no storage write, no window event. At once when that language's
 * dictionaries are in, else as soon as they are; a later switch wins over one still loading.
 */
export function setModuleLanguage(language: Language): void {
  latestWanted = language;
  const switchNow = () => {
    if (latestWanted === language && moduleI18n.language !== language) void moduleI18n.changeLanguage(language);
  };
  if (hasModuleDictionaries(language)) switchNow();
  else void loadModuleDictionaries(language).then(switchNow);
}
