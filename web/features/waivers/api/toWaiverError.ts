import { readApiFailure } from '../../../core/session/readApiFailure';
import { waiverText } from '../rules/waiverText';
import { WaiverError } from './WaiverError';

/** A failure of either REST client as the waivers domain's error. */
export function toWaiverError(failure: unknown): WaiverError {
  if (failure instanceof WaiverError) return failure;
  const { status, code, message } = readApiFailure(failure);
  if (status === undefined) return new WaiverError('UNAVAILABLE', waiverText('serviceErrors.unreachable'));
  if (status === 404) return new WaiverError('NOT_FOUND', message);
  if (status === 409)
    return code === 'concurrency_conflict'
      ? new WaiverError('CONFLICT', waiverText('serviceErrors.conflict'))
      : new WaiverError('INVALID_TRANSITION', message);
  if (status === 400 || status === 422) return new WaiverError('VALIDATION', message);
  return new WaiverError('UNAVAILABLE', message);
}
