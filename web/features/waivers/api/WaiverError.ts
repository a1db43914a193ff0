import { ServiceError, type ServiceMessage } from '../../../core/service/ServiceError';
import type { ServiceErrorKind } from '../../../core/service/ServiceErrorKind';

export type WaiverErrorCode = ServiceErrorKind;

/** Every failure of the waivers services; its message reads in the language shown. */
export class WaiverError extends ServiceError<WaiverErrorCode> {
  constructor(code: WaiverErrorCode, text: ServiceMessage, details?: unknown) {
    super(code, text, details);
    this.name = 'WaiverError';
  }
}
