import { TransitError, type TransitErrorCode } from './TransitError';

/** A transit refusal with a text of the transit namespace, read in the language shown when it is read. */
export function transitRefusal(code: TransitErrorCode, key: string, values?: Record<string, string | number>, details?: Record<string, unknown>): TransitError {
  return new TransitError(code, { namespace: 'transit', key, values }, details);
}
