import { readApiFailure } from '../../../core/session/readApiFailure';
import { ReturnError, type ReturnErrorCode } from './ReturnError';
import { returnMessage } from './returnMessage';

const CODE_BY_STATUS: Readonly<Record<number, ReturnErrorCode>> = {
  400: 'VALIDATION',
  404: 'NOT_FOUND',
  409: 'INVALID_TRANSITION',
  422: 'VALIDATION',
};

/** A failure of either REST client as the returns domain's error. */
export function mapReturnError(failure: unknown): ReturnError {
  if (failure instanceof ReturnError) return failure;
  const { status, message } = readApiFailure(failure);
  if (status === undefined) return new ReturnError('UNAVAILABLE', returnMessage('unreachable'));
  return new ReturnError(CODE_BY_STATUS[status] ?? 'UNAVAILABLE', message);
}
