import type { Language } from './language';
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

/** Switches the suite's texts only: no storage write, no window event. */
export function setModuleLanguage(language: Language): void {
  if (moduleI18n.language !== language) void moduleI18n.changeLanguage(language);
}
