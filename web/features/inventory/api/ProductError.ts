import { ServiceError, type ServiceMessage } from '../../../core/service/ServiceError';
import type { ServiceErrorKind } from '../../../core/service/ServiceErrorKind';

export type ProductErrorCode = ServiceErrorKind;

/** Every failure of the products services; its message reads in the language the screen shows. */
export class ProductError extends ServiceError<ProductErrorCode> {
  constructor(code: ProductErrorCode, text: ServiceMessage, details?: unknown) {
    super(code, text, details);
    this.name = 'ProductError';
  }
}
