import { ServiceError, type ServiceMessage } from '../../../core/service/ServiceError';
import type { ServiceErrorKind } from '../../../core/service/ServiceErrorKind';

export type AuditErrorCode = ServiceErrorKind;

/** Every failure of the audits service, remote or local, in the language the screen shows. */
export class AuditError extends ServiceError<AuditErrorCode> {
  constructor(code: AuditErrorCode, text: ServiceMessage, details?: unknown) {
    super(code, text, details);
    this.name = 'AuditError';
  }
}
