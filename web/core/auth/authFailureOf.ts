import { isNetworkError } from '../api/isNetworkError';
import { TRANSPORT_FAILURE_MESSAGE } from '../api/transportFailureMessage';
import type { AuthFailure } from './AuthFailure';

function textField(error: unknown, field: 'code' | 'name' | 'message'): string | undefined {
  if (error === null || typeof error !== 'object') return undefined;
  const value = (error as Record<string, unknown>)[field];
  return typeof value === 'string' && value !== '' ? value : undefined;
}

/**
 * Code: the error's code, else its name, else "AuthError". An operation that names its own fallback
 * code (the challenge answer, the refresh) skips the name. A provider that could not be reached says
 * so in the REST client's words, whatever form the transport failure came in (the host rejects with text).
 */
export function authFailureOf(error: unknown, fallbackMessage: string, fallbackCode?: string): AuthFailure {
  if (isNetworkError(error)) return { code: 'NetworkError', message: TRANSPORT_FAILURE_MESSAGE };
  const code = textField(error, 'code') ?? fallbackCode ?? textField(error, 'name') ?? 'AuthError';
  return { code, message: textField(error, 'message') ?? fallbackMessage };
}
