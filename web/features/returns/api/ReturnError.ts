export type ReturnErrorCode = 'NOT_FOUND' | 'INVALID_TRANSITION' | 'VALIDATION' | 'UNAVAILABLE' | 'INSUFFICIENT_STOCK';

/** Every failure of the returns services; screens show the message as it is. */
export class ReturnError extends Error {
  readonly code: ReturnErrorCode;

  constructor(code: ReturnErrorCode, message: string) {
    super(message);
    this.name = 'ReturnError';
    this.code = code;
  }
}
