import { APIClientError } from '../../../core/api/APIClientError';

/**
 * The words of a failed request: the permission text for a 403, the service's own message for another
 * answered refusal, and the fallback for server failures, time-outs, lost connections and anything else.
 */
export function adminErrorText(error: unknown, fallback: string, denied: string): string {
  if (!(error instanceof APIClientError) || error.statusCode === undefined) return fallback;
  if (error.statusCode === 403) return denied;
  if (error.statusCode >= 1 && error.statusCode <= 499 && error.message.trim() !== '') return error.message;
  return fallback;
}
