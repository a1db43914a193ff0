import type { TOptions } from 'i18next';
import { moduleI18n } from './moduleI18n';
import type { ModuleNamespace } from './moduleNamespaces';

/** For code outside components: services, mappers, error texts, document builders. */
export function translate(namespace: ModuleNamespace, key: string, options?: TOptions): string {
  return moduleI18n.t(key, { ...options, ns: namespace });
}
