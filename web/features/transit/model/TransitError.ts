export type TransitErrorCode =
  | 'NOT_FOUND'
  | 'DUPLICATE_NAME'
  | 'VALIDATION'
  | 'BUILTIN_LOCATION'
  | 'LOCATION_IN_USE'
  | 'INSUFFICIENT_QUANTITY'
  | 'CONCURRENCY_CONFLICT'
  | 'UNAVAILABLE';

/** Every failure of a transit service; `message` is ready to show as it is. */
export class TransitError extends Error {
  readonly code: TransitErrorCode;
  readonly details: Record<string, unknown>;

  constructor(code: TransitErrorCode, message: string, details: Record<string, unknown> = {}) {
    super(message);
    this.name = 'TransitError';
    this.code = code;
    this.details = details;
  }
}
