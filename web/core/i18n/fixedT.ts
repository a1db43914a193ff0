import type { TFunction } from 'i18next';
import type { Language } from './language';
import { moduleI18n } from './moduleI18n';
import type { ModuleNamespace } from './moduleNamespaces';

/** Texts in a chosen language whatever the interface shows (the bilingual documents). */
export function fixedT(language: Language, namespace: ModuleNamespace = 'common'): TFunction {
  return moduleI18n.getFixedT(language, namespace);
}
