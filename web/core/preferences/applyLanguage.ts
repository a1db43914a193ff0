import i18next from 'i18next';
import type { Language } from '../i18n/language';
import { hasCoreDictionary, loadCoreDictionary } from '../i18n/loadDictionaries';

export const LANGUAGE_EVENT = 'qmh:language';

let latestWanted: Language | null = null;

/**
 * The document's `lang` and the default dictionary instance, which changes as soon as that language's
 * dictionary is in (the first switch to it fetches it); the suite's instance follows elsewhere.
 */
export function applyLanguage(language: Language): void {
  document.documentElement.setAttribute('lang', language);
  latestWanted = language;
  if (!i18next.isInitialized) return;
  const switchNow = () => {
    if (latestWanted === language && i18next.language !== language) void i18next.changeLanguage(language);
  };
  if (hasCoreDictionary(language)) switchNow();
  else void loadCoreDictionary(language).then(switchNow);
}
