import { ServiceError, type ServiceMessage } from '../../../core/service/ServiceError';
import type { ServiceErrorKind } from '../../../core/service/ServiceErrorKind';

export type TransitErrorCode =
  | ServiceErrorKind
  | 'DUPLICATE_NAME'
  | 'BUILTIN_LOCATION'
  | 'LOCATION_IN_USE'
  | 'INSUFFICIENT_QUANTITY'
  | 'CONCURRENCY_CONFLICT';

/** Every failure of a transit service, remote or local; `details` are the service's, `{}` when it sent none. */
export class TransitError extends ServiceError<TransitErrorCode> {
  declare readonly details: Record<string, unknown>;

  constructor(code: TransitErrorCode, text: ServiceMessage, details: Record<string, unknown> = {}) {
    super(code, text, details);
    this.name = 'TransitError';
  }
}
