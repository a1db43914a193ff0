import type { ErrorVocabulary, WireErrorCase } from '../../../core/service/serviceErrorOf';
import { TransitError, type TransitErrorCode } from '../model/TransitError';

const countOf = (field: string) => (details: Record<string, unknown>) => ({ count: Number(details[field] ?? 0) });

const CASES: Readonly<Record<string, WireErrorCase<TransitErrorCode>>> = {
  INSUFFICIENT_INVENTORY: { code: 'INSUFFICIENT_QUANTITY', key: 'errors.insufficient', values: countOf('available') },
  TRANSIT_LOCATION_IN_USE: { code: 'LOCATION_IN_USE', key: 'errors.heldUnits', values: countOf('held_units') },
  DUPLICATE_NAME: { code: 'DUPLICATE_NAME', key: 'errors.duplicateName' },
  BUILTIN_LOCATION: { code: 'BUILTIN_LOCATION', key: 'errors.builtinLocked' },
  CONCURRENCY_CONFLICT: { code: 'CONCURRENCY_CONFLICT', key: 'errors.changed' },
  NOT_FOUND: { key: 'errors.notFound' },
};

// The service spells its codes in capitals, the host bridge in lower case.
const inEitherCase = Object.fromEntries(Object.entries(CASES).flatMap(([code, read]) => [[code, read], [code.toLowerCase(), read]]));

/** How transit's wire failures read: a 409 without a known code is a move that found too few units. */
export const transitErrorVocabulary: ErrorVocabulary<TransitErrorCode> = {
  namespace: 'transit',
  create: (code, text, details) => new TransitError(code, text, details !== null && typeof details === 'object' ? (details as Record<string, unknown>) : {}),
  byStatus: { 409: 'INSUFFICIENT_QUANTITY' },
  unreachableKey: 'errors.unreachable',
  byWireCode: inEitherCase,
};
