import { RETRYABLE_STATUSES, TRANSPORT_ERROR_STATUS } from './apiConstants';

function statusOf(error: unknown): number | undefined {
  if (error === null || typeof error !== 'object') return undefined;
  const { statusCode, status } = error as { statusCode?: unknown; status?: unknown };
  if (typeof statusCode === 'number') return statusCode;
  if (typeof status === 'number') return status;
  return undefined;
}

/** Failures without a status (time-outs, network, unparsable bodies) and the passing server errors. */
export function isRetryableError(error: unknown): boolean {
  const status = statusOf(error);
  return status === undefined || status === TRANSPORT_ERROR_STATUS || RETRYABLE_STATUSES.has(status);
}
