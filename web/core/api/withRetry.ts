import { API_RETRY_ATTEMPTS, API_RETRY_BASE_DELAY_MS, API_RETRY_MAX_DELAY_MS } from './apiConstants';
import { isRetryableError } from './isRetryableError';

export interface RetryOptions {
  maxAttempts?: number;
  baseDelayMs?: number;
  maxDelayMs?: number;
  isRetryable?: (error: unknown, attempt: number) => boolean;
  getRetryAfterMs?: (error: unknown) => number | undefined;
  sleep?: (ms: number) => Promise<void>;
  random?: () => number;
  onRetry?: (info: { attempt: number; delayMs: number; error: unknown }) => void;
}

function retryAfterOf(error: unknown): number | undefined {
  const value = (error as { retryAfterMs?: unknown } | null)?.retryAfterMs;
  return typeof value === 'number' && Number.isFinite(value) && value >= 0 ? value : undefined;
}

const timerSleep = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

/** Repeats `fn` with full-jitter exponential back-off, or the server's Retry-After when it gave one. */
export async function withRetry<T>(fn: () => Promise<T>, options: RetryOptions = {}): Promise<T> {
  const {
    maxAttempts = API_RETRY_ATTEMPTS,
    baseDelayMs = API_RETRY_BASE_DELAY_MS,
    maxDelayMs = API_RETRY_MAX_DELAY_MS,
    isRetryable = isRetryableError,
    getRetryAfterMs = retryAfterOf,
    sleep = timerSleep,
    random = Math.random,
    onRetry,
  } = options;
  const attempts = Math.max(1, maxAttempts);
  for (let attempt = 1; ; attempt += 1) {
    try {
      return await fn();
    } catch (error) {
      if (attempt >= attempts || !isRetryable(error, attempt)) throw error;
      const retryAfter = getRetryAfterMs(error);
      const delayMs =
        retryAfter !== undefined
          ? Math.min(retryAfter, maxDelayMs)
          : Math.floor(Math.min(baseDelayMs * 2 ** Math.max(0, attempt - 1), maxDelayMs) * random());
      onRetry?.({ attempt, delayMs, error });
      await sleep(delayMs);
    }
  }
}
