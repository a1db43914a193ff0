import type { ServiceErrorKind } from '../../../core/service/ServiceErrorKind';

export type ProductErrorCode = ServiceErrorKind;

/** Every failure of the products services; screens show the message as it is. */
export class ProductError extends Error {
  readonly code: ProductErrorCode;
  /** The service's details, e.g. the field a validation failure names. */
  readonly details?: unknown;

  constructor(code: ProductErrorCode, message: string, details?: unknown) {
    super(message);
    this.name = 'ProductError';
    this.code = code;
    this.details = details;
  }
}
