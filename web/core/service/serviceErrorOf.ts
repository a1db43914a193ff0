import type { ModuleNamespace } from '../i18n/moduleNamespaces';
import { readApiFailure } from '../session/readApiFailure';
import { ServiceError, type ServiceMessage } from './ServiceError';
import { serviceErrorKindOf, type ServiceErrorKind } from './ServiceErrorKind';

/** How one wire error code reads in a domain: its code (else the status's) and its text. */
export interface WireErrorCase<Code extends string> {
  code?: Code;
  /** Its text's key, or the key by the error's details (the field a validation failure names, say). */
  key: string | ((details: Record<string, unknown>) => string);
  /** The text's values, read from the error's details. */
  values?: (details: Record<string, unknown>) => Record<string, string | number>;
}

/** One domain's error vocabulary: the only place its wire failures become its own errors. */
export interface ErrorVocabulary<Code extends string> {
  namespace: ModuleNamespace;
  /** The domain's error class. */
  create: (code: Code | ServiceErrorKind, text: ServiceMessage, details?: unknown) => ServiceError<Code | ServiceErrorKind>;
  /** Where the domain reads a status otherwise than every domain does (409 as INVALID_TRANSITION, say). */
  byStatus?: Readonly<Partial<Record<number, Code | ServiceErrorKind>>>;
  /** The domain's own "service is unreachable" text, where its screens name the service. */
  unreachableKey?: string;
  /** The wire error codes the domain knows, each with its own text. */
  byWireCode?: Readonly<Record<string, WireErrorCase<Code | ServiceErrorKind>>>;
}

/** The wire codes every domain shares; a domain's own table may read them otherwise. */
const SHARED_WIRE_CODES: Readonly<Record<string, { code: ServiceErrorKind; key: string }>> = {
  concurrency_conflict: { code: 'CONFLICT', key: 'serviceErrors.changed' },
  stale_row_version: { code: 'CONFLICT', key: 'serviceErrors.changed' },
  version_conflict: { code: 'CONFLICT', key: 'serviceErrors.changed' },
};

/** Statuses whose shared text says more than their kind's: a refused role is not a broken service. */
const SHARED_STATUS_KEYS: Readonly<Record<number, string>> = {
  403: 'serviceErrors.forbidden',
};

const asRecord = (value: unknown): Record<string, unknown> =>
  value !== null && typeof value === 'object' && !Array.isArray(value) ? (value as Record<string, unknown>) : {};

/**
 * A failure of either REST client as the domain's error: known wire codes by the domain's table, the rest
 * by status, each with a text of the dictionaries; a failure without an answer is UNAVAILABLE, unreachable.
 */
export function serviceErrorOf<Code extends string>(failure: unknown, vocabulary: ErrorVocabulary<Code>): ServiceError<Code | ServiceErrorKind> {
  if (failure instanceof ServiceError) return failure as ServiceError<Code | ServiceErrorKind>;
  const { status, code, details } = readApiFailure(failure);
  if (status === undefined) {
    const text = vocabulary.unreachableKey
      ? { namespace: vocabulary.namespace, key: vocabulary.unreachableKey }
      : { namespace: 'service' as const, key: 'serviceErrors.unreachable' };
    return vocabulary.create('UNAVAILABLE', text);
  }
  const statusCode = vocabulary.byStatus?.[status] ?? serviceErrorKindOf(status);
  const domainCase = code === undefined ? undefined : vocabulary.byWireCode?.[code];
  if (domainCase) {
    const key = typeof domainCase.key === 'function' ? domainCase.key(asRecord(details)) : domainCase.key;
    const text = { namespace: vocabulary.namespace, key, values: domainCase.values?.(asRecord(details)) };
    return vocabulary.create(domainCase.code ?? statusCode, text, details);
  }
  const shared = code === undefined ? undefined : SHARED_WIRE_CODES[code];
  if (shared) return vocabulary.create(shared.code ?? statusCode, { namespace: 'service', key: shared.key }, details);
  const key = SHARED_STATUS_KEYS[status] ?? `serviceErrors.${serviceErrorKindOf(status)}`;
  return vocabulary.create(statusCode, { namespace: 'service', key }, details);
}
