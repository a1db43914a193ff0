import type { AuthFailure } from './AuthFailure';

function textField(error: unknown, field: 'code' | 'name' | 'message'): string | undefined {
  if (error === null || typeof error !== 'object') return undefined;
  const value = (error as Record<string, unknown>)[field];
  return typeof value === 'string' && value !== '' ? value : undefined;
}

/**
 * Code: the error's code, else its name, else "AuthError". An operation that names its own fallback
 * code (the challenge answer, the refresh) skips the name.
 */
export function authFailureOf(error: unknown, fallbackMessage: string, fallbackCode?: string): AuthFailure {
  const code = textField(error, 'code') ?? fallbackCode ?? textField(error, 'name') ?? 'AuthError';
  return { code, message: textField(error, 'message') ?? fallbackMessage };
}
