import { ApiError } from './ApiError';

/** What a domain service reads of a failure to choose its own error case. */
export interface ApiFailure {
  /** The answer's HTTP status; absent when no answer came (time-out, network, anything else). */
  status?: number;
  /** The service's error code. */
  code?: string;
  message: string;
  details?: unknown;
}

const positive = (value: unknown): number | undefined => (typeof value === 'number' && value > 0 ? value : undefined);

/**
 * Reads either REST client's failure alike: `status` and `body.error` of an ApiError, `statusCode` (else
 * `status`) and `errorCode` of any other error record.
 */
export function readApiFailure(failure: unknown): ApiFailure {
  if (failure instanceof ApiError) {
    const code = failure.body.error;
    return { status: failure.status, code: typeof code === 'string' ? code : undefined, message: failure.message, details: failure.body.details };
  }
  const fields = failure !== null && typeof failure === 'object' ? (failure as Record<string, unknown>) : {};
  const status = typeof fields.statusCode === 'number' ? positive(fields.statusCode) : positive(fields.status);
  const code = typeof fields.errorCode === 'string' ? fields.errorCode : undefined;
  const message = typeof fields.message === 'string' ? fields.message : '';
  return { status, code, message, details: fields.details };
}
