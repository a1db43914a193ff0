import { ServiceError, type ServiceMessage } from '../../../core/service/ServiceError';
import type { ServiceErrorKind } from '../../../core/service/ServiceErrorKind';

export type ReturnErrorCode = ServiceErrorKind | 'INSUFFICIENT_STOCK';

/** Every failure of the returns services; its message reads in the language shown. */
export class ReturnError extends ServiceError<ReturnErrorCode> {
  constructor(code: ReturnErrorCode, text: ServiceMessage, details?: unknown) {
    super(code, text, details);
    this.name = 'ReturnError';
  }
}
