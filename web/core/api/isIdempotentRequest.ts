import { IDEMPOTENT_METHODS } from './apiConstants';

/** POST and PATCH become repeatable only when the caller sends an Idempotency-Key. */
export function isIdempotentRequest(method: string, headers: Record<string, string | undefined> = {}): boolean {
  if (IDEMPOTENT_METHODS.has(method.toUpperCase())) return true;
  return Object.entries(headers).some(([key, value]) => key.toLowerCase() === 'idempotency-key' && !!value);
}
