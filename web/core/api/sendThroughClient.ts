import {
  API_MAX_CONCURRENCY,
  API_RETRY_ATTEMPTS,
  API_RETRY_BASE_DELAY_MS,
  API_RETRY_MAX_DELAY_MS,
} from './apiConstants';
import { debugLog } from './debugLog';
import { isRetryableError } from './isRetryableError';
import { Semaphore } from './Semaphore';
import { withRetry } from './withRetry';

/** Shared by every request of the page: at most this many in flight, the rest wait in order. */
export const apiSemaphore = new Semaphore(API_MAX_CONCURRENCY);

/**
 * The client's road for one call: a permit held across every attempt and the waits between them, and
 * repeats of the failures worth repeating when the call may be repeated. `call` names it in the debug log.
 */
export function sendThroughClient<T>(call: string, repeatable: boolean, attempt: () => Promise<T>): Promise<T> {
  return apiSemaphore.run(() =>
    withRetry(attempt, {
      maxAttempts: API_RETRY_ATTEMPTS,
      baseDelayMs: API_RETRY_BASE_DELAY_MS,
      maxDelayMs: API_RETRY_MAX_DELAY_MS,
      isRetryable: (error) => repeatable && isRetryableError(error),
      onRetry: ({ attempt: number, delayMs, error }) => debugLog('api', `${call} failed, attempt ${number}; repeating in ${delayMs} ms`, error),
    }),
  );
}
