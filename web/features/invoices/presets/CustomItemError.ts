import { ServiceError, type ServiceMessage } from '../../../core/service/ServiceError';
import type { ServiceErrorKind } from '../../../core/service/ServiceErrorKind';

/** A failure of the custom items service; its message reads in the language the screen shows. */
export class CustomItemError extends ServiceError {
  constructor(code: ServiceErrorKind, text: ServiceMessage) {
    super(code, text);
    this.name = 'CustomItemError';
  }
}
