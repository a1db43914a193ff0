import i18next from 'i18next';
import type { Language } from './language';
import { moduleI18n } from './moduleI18n';
import type { Dictionary, ModuleNamespace } from './moduleNamespaces';

// One language at a time: each is its own chunk, fetched the first time it is shown.
const CORE_DICTIONARIES: Record<Language, () => Promise<Dictionary>> = {
  en: () => import('./dictionaries/en/translation').then((module) => module.CORE_MESSAGES_EN),
  es: () => import('./dictionaries/es/translation').then((module) => module.CORE_MESSAGES_ES),
};

const MODULE_DICTIONARIES: Record<Language, () => Promise<Record<ModuleNamespace, Dictionary>>> = {
  en: () => import('./dictionaries/en/moduleDictionaries').then((module) => module.MODULE_DICTIONARIES_EN),
  es: () => import('./dictionaries/es/moduleDictionaries').then((module) => module.MODULE_DICTIONARIES_ES),
};

export function hasCoreDictionary(language: Language): boolean {
  return i18next.hasResourceBundle(language, 'translation');
}

export function hasModuleDictionaries(language: Language): boolean {
  return moduleI18n.hasResourceBundle(language, 'common');
}

/** The default instance's texts of one language. */
export async function loadCoreDictionary(language: Language): Promise<void> {
  if (hasCoreDictionary(language)) return;
  i18next.addResourceBundle(language, 'translation', await CORE_DICTIONARIES[language]());
}

/** The suite's texts of one language, every namespace. */
export async function loadModuleDictionaries(language: Language): Promise<void> {
  if (hasModuleDictionaries(language)) return;
  const dictionaries = await MODULE_DICTIONARIES[language]();
  for (const [namespace, dictionary] of Object.entries(dictionaries)) moduleI18n.addResourceBundle(language, namespace, dictionary);
}
