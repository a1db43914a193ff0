import { translate } from '../i18n/translate';
import type { ModuleNamespace } from '../i18n/moduleNamespaces';
import type { ServiceErrorKind } from './ServiceErrorKind';

/** A failure text by its dictionary key, so it reads in the language the screen shows when it is read. */
export interface ServiceMessage {
  namespace: ModuleNamespace;
  key: string;
  values?: Record<string, string | number>;
}

/**
 * Every failure of every domain service, remote or local. `message` is translated each time it is read,
 * so a screen never shows the service's own (English) text, nor a language the user has left.
 */
export class ServiceError<Code extends string = ServiceErrorKind> extends Error {
  readonly code: Code;
  readonly text: ServiceMessage;
  /** The service's details, e.g. the field a validation failure names. */
  readonly details?: unknown;

  constructor(code: Code, text: ServiceMessage, details?: unknown) {
    super();
    this.name = 'ServiceError';
    this.code = code;
    this.text = text;
    this.details = details;
    Object.defineProperty(this, 'message', {
      get: () => translate(text.namespace, text.key, text.values),
      enumerable: false,
      configurable: true,
    });
  }
}
