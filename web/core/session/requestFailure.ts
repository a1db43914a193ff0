import { ApiError } from './ApiError';

/** What a domain service reads of a failure to choose its own error case. */
export interface RequestFailure {
  /** The answer's HTTP status; absent when no answer came (time-out, network, anything else). */
  status?: number;
  /** The service's error code. */
  code?: string;
  message: string;
  details?: unknown;
}

/** Reads either REST client's failure alike: `status` and `body.error` of an ApiError, `statusCode` and `errorCode` of the client's own. */
export function requestFailure(failure: unknown): RequestFailure {
  const message = failure instanceof Error ? failure.message : '';
  if (failure instanceof ApiError) {
    const code = failure.body.error;
    return { status: failure.status, code: typeof code === 'string' ? code : undefined, message, details: failure.body.details };
  }
  const fields = failure !== null && typeof failure === 'object' ? (failure as Record<string, unknown>) : {};
  const status = typeof fields.statusCode === 'number' && fields.statusCode > 0 ? fields.statusCode : undefined;
  const code = typeof fields.errorCode === 'string' ? fields.errorCode : undefined;
  return { status, code, message, details: fields.details };
}
