export const API_MAX_CONCURRENCY = 6;
/** Attempts in all: the first call and at most three repeats. */
export const API_RETRY_ATTEMPTS = 4;
export const API_RETRY_BASE_DELAY_MS = 300;
/** Caps every wait between attempts, a server's Retry-After included. */
export const API_RETRY_MAX_DELAY_MS = 8000;
export const RETRYABLE_STATUSES: ReadonlySet<number> = new Set([429, 500, 502, 503, 504]);
export const IDEMPOTENT_METHODS: ReadonlySet<string> = new Set(['GET', 'HEAD', 'OPTIONS', 'PUT', 'DELETE']);
/** `statusCode` of time-outs and network failures. */
export const TRANSPORT_ERROR_STATUS = 0;
