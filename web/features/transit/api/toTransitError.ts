import { readApiFailure } from '../../../core/session/readApiFailure';
import { TransitError, type TransitErrorCode } from '../model/TransitError';
import { transitText } from '../model/transitText';

const CODE_BY_SERVER_CODE: Readonly<Record<string, TransitErrorCode>> = {
  TRANSIT_LOCATION_IN_USE: 'LOCATION_IN_USE',
  CONCURRENCY_CONFLICT: 'CONCURRENCY_CONFLICT',
  INSUFFICIENT_INVENTORY: 'INSUFFICIENT_QUANTITY',
  DUPLICATE_NAME: 'DUPLICATE_NAME',
  BUILTIN_LOCATION: 'BUILTIN_LOCATION',
};

// A 409 without a known code is a move that found too few units, not a generic conflict.
const CODE_BY_STATUS: Readonly<Record<number, TransitErrorCode>> = {
  400: 'VALIDATION',
  404: 'NOT_FOUND',
  409: 'INSUFFICIENT_QUANTITY',
  422: 'VALIDATION',
};

const recordOf = (value: unknown): Record<string, unknown> =>
  value !== null && typeof value === 'object' && !Array.isArray(value) ? (value as Record<string, unknown>) : {};

/** A failure of either REST client as the transit domain's error. */
export function toTransitError(failure: unknown): TransitError {
  if (failure instanceof TransitError) return failure;
  const { status, code, message, details } = readApiFailure(failure);
  if (status === undefined) return new TransitError('UNAVAILABLE', transitText('errors.unreachable'));
  const chosen = CODE_BY_SERVER_CODE[(code ?? '').toUpperCase()] ?? CODE_BY_STATUS[status] ?? 'UNAVAILABLE';
  return new TransitError(chosen, message, recordOf(details));
}
