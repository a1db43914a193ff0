import { ServiceError } from '../../../core/service/ServiceError';
import type { ServiceErrorKind } from '../../../core/service/ServiceErrorKind';

export type CustomerErrorCode = ServiceErrorKind;

/** Every failure of the customers services, remote or local; its message reads in the screen's language. */
export class CustomerError extends ServiceError<CustomerErrorCode> {
  override readonly name = 'CustomerError';
}
