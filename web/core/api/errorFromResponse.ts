import { APIClientError } from './APIClientError';
import { parseRetryAfter } from './parseRetryAfter';
import { validationMessage } from './validationMessage';

export type ResponseHeaders = Headers | Record<string, string | undefined> | null | undefined;

function headerOf(headers: ResponseHeaders, name: string): string | undefined {
  if (!headers) return undefined;
  if (typeof (headers as Headers).get === 'function') return (headers as Headers).get(name) ?? undefined;
  const wanted = name.toLowerCase();
  const entry = Object.entries(headers).find(([key]) => key.toLowerCase() === wanted);
  return entry?.[1] ?? undefined;
}

function nonEmptyText(value: unknown): value is string {
  return typeof value === 'string' && value !== '';
}

function recordOf(value: unknown): Record<string, unknown> | undefined {
  return value !== null && typeof value === 'object' && !Array.isArray(value) ? (value as Record<string, unknown>) : undefined;
}

export function errorFromResponse(status: number, headers: ResponseHeaders, body: unknown, statusText?: string): APIClientError {
  const requestId = headerOf(headers, 'X-Request-ID');
  const retryAfterMs = parseRetryAfter(headerOf(headers, 'Retry-After'));
  const fallback = statusText ? `HTTP ${status}: ${statusText}` : `HTTP ${status}`;
  const b = recordOf(body) ?? {};

  if (Array.isArray(b.detail)) {
    return new APIClientError(validationMessage(b.detail), status, 'validation_error', b.detail, retryAfterMs, requestId);
  }

  const detail = recordOf(b.detail);
  let message = fallback;
  if (nonEmptyText(b.message)) message = b.message;
  else if (typeof b.detail === 'string') message = b.detail;
  else if (typeof detail?.message === 'string') message = detail.message;

  const errorCode = [b.error, detail?.error_code, b.error_code].find(nonEmptyText);
  const details = b.details ? b.details : detail?.details;
  return new APIClientError(message, status, errorCode, details, retryAfterMs, requestId);
}
