import { ServiceError, type ServiceMessage } from '../../../core/service/ServiceError';
import type { ServiceErrorKind } from '../../../core/service/ServiceErrorKind';
import type { EmailFailureReason } from '../model/emailFailureReasons';

export type InvoiceErrorCode = ServiceErrorKind | 'EMAIL_FAILED';

/** A draft that was stored although issuing it failed, so the caller issues it instead of creating another. */
export interface SavedDraft {
  id: string;
  number: string;
  rowVersion: number;
}

interface InvoiceErrorExtra {
  details?: unknown;
  reason?: EmailFailureReason;
  draft?: SavedDraft;
}

/** Every failure of the invoices services; screens show the message, which reads in their language. */
export class InvoiceError extends ServiceError<InvoiceErrorCode> {
  readonly reason?: EmailFailureReason;
  readonly draft?: SavedDraft;

  constructor(code: InvoiceErrorCode, text: ServiceMessage, extra: InvoiceErrorExtra = {}) {
    super(code, text, extra.details);
    this.name = 'InvoiceError';
    this.reason = extra.reason;
    this.draft = extra.draft;
  }

  /** The same failure, naming the draft stored before it. */
  withDraft(draft: SavedDraft): InvoiceError {
    return new InvoiceError(this.code, this.text, { details: this.details, reason: this.reason, draft });
  }
}
