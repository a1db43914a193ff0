import { ServiceError } from '../../../core/service/ServiceError';
import type { ServiceErrorKind } from '../../../core/service/ServiceErrorKind';

export type RepresentativeErrorCode = ServiceErrorKind | 'DUPLICATE_EMAIL' | 'VERSION_CONFLICT';

/** Every failure of the representatives services, remote or local; its message reads in the screen's language. */
export class RepresentativeError extends ServiceError<RepresentativeErrorCode> {
  override readonly name = 'RepresentativeError';
}
