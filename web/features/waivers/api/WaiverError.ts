export type WaiverErrorCode = 'NOT_FOUND' | 'CONFLICT' | 'INVALID_TRANSITION' | 'VALIDATION' | 'UNAVAILABLE';

/** Every failure of the waivers services; screens show the message as it is. */
export class WaiverError extends Error {
  readonly code: WaiverErrorCode;

  constructor(code: WaiverErrorCode, message: string) {
    super(message);
    this.name = 'WaiverError';
    this.code = code;
  }
}
