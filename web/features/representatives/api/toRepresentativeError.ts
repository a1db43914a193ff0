import { readApiFailure } from '../../../core/session/readApiFailure';
import { repText } from '../model/repText';
import { RepresentativeError } from './RepresentativeError';

/** A failure of either REST client as the representatives domain's error. */
export function toRepresentativeError(failure: unknown): RepresentativeError {
  if (failure instanceof RepresentativeError) return failure;
  const { status, code, message } = readApiFailure(failure);
  if (status === undefined) return new RepresentativeError('UNAVAILABLE', repText('errors.unreachable'));
  if (status === 404) return new RepresentativeError('NOT_FOUND', message);
  if (status === 409)
    return (code ?? '').toUpperCase().includes('DUPLICATE') ? new RepresentativeError('DUPLICATE_EMAIL', message) : new RepresentativeError('VERSION_CONFLICT', repText('errors.conflict'));
  if (status === 400 || status === 422) return new RepresentativeError('VALIDATION', message);
  return new RepresentativeError('UNAVAILABLE', message);
}
