import { ServiceError, type ServiceMessage } from '../../../core/service/ServiceError';
import type { ServiceErrorKind } from '../../../core/service/ServiceErrorKind';

export type AccountingErrorCode = ServiceErrorKind | 'PERIOD_CLOSED';

/** Every failure of the accounting services; its message reads in the language shown. */
export class AccountingError extends ServiceError<AccountingErrorCode> {
  constructor(code: AccountingErrorCode, text: ServiceMessage, details?: unknown) {
    super(code, text, details);
    this.name = 'AccountingError';
  }
}

/** A refusal worded by its key in the accounting texts ("validation.…" or "serviceErrors.…"). */
export function accountingRefusal(code: AccountingErrorCode, key: string, values?: Record<string, string | number>): AccountingError {
  return new AccountingError(code, { namespace: 'accounting', key, values });
}
