import { useMemo, useSyncExternalStore } from 'react';
import { fixedT } from './fixedT';
import { moduleI18n } from './moduleI18n';
import { currentLanguage, localeFor } from './moduleLanguage';
import type { ModuleNamespace } from './moduleNamespaces';

function subscribe(onChange: () => void): () => void {
  moduleI18n.on('languageChanged', onChange);
  return () => moduleI18n.off('languageChanged', onChange);
}

/** The suite's translation hook: renders again whenever the module instance changes language. */
export function useT(namespace: ModuleNamespace = 'common') {
  const language = useSyncExternalStore(subscribe, currentLanguage, currentLanguage);
  return useMemo(() => ({ t: fixedT(language, namespace), language, locale: localeFor(language) }), [language, namespace]);
}
