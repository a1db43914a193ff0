import { ServiceError } from '../../../../core/service/ServiceError';

export type StorefrontErrorKind = 'unavailable' | 'not_found' | 'unknown';

/** A failure of the storefront's data. The storefront is English only: the message is its own text. */
export class StorefrontServiceError extends ServiceError<StorefrontErrorKind> {
  constructor(kind: StorefrontErrorKind, message: string) {
    super(kind, { namespace: 'service', key: 'serviceErrors.UNAVAILABLE' });
    this.name = 'StorefrontServiceError';
    Object.defineProperty(this, 'message', { value: message, enumerable: false, configurable: true, writable: true });
  }

  get kind(): StorefrontErrorKind {
    return this.code;
  }
}

export const isStorefrontNotFound = (error: unknown): boolean => error instanceof StorefrontServiceError && error.kind === 'not_found';
