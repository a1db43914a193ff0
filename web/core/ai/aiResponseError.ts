import { APIClientError } from '../api/APIClientError';
import { parseRetryAfter } from '../api/parseRetryAfter';

const text = (value: unknown): string | undefined => (typeof value === 'string' ? value : undefined);

/** The failure of an AI answer outside 200-299: the service's own `error` object when it sent one. */
export function aiResponseError(status: number, headers: Headers, body: unknown, statusText: string): APIClientError {
  const error = body !== null && typeof body === 'object' ? (body as { error?: unknown }).error : undefined;
  const record = error !== null && typeof error === 'object' ? (error as Record<string, unknown>) : {};
  const message = text(record.message) || (statusText ? `HTTP ${status}: ${statusText}` : `HTTP ${status}`);
  return new APIClientError(
    message,
    status,
    text(record.code),
    undefined,
    parseRetryAfter(headers.get('Retry-After') ?? undefined),
    text(record.requestId) ?? headers.get('X-Request-ID') ?? undefined,
  );
}
