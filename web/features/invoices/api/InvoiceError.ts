import type { EmailFailureReason } from '../model/emailFailureReasons';

export type InvoiceErrorCode = 'NOT_FOUND' | 'INVALID_TRANSITION' | 'VALIDATION' | 'OVERPAYMENT' | 'EMAIL_FAILED' | 'UNAVAILABLE';

/** A draft that was stored although issuing it failed, so the caller issues it instead of creating another. */
export interface SavedDraft {
  id: string;
  number: string;
  rowVersion: number;
}

/** Every failure of the invoices services; screens show the message as it is. */
export class InvoiceError extends Error {
  readonly code: InvoiceErrorCode;
  readonly reason?: EmailFailureReason;
  readonly draft?: SavedDraft;

  constructor(code: InvoiceErrorCode, message: string, extra: { reason?: EmailFailureReason; draft?: SavedDraft } = {}) {
    super(message);
    this.name = 'InvoiceError';
    this.code = code;
    this.reason = extra.reason;
    this.draft = extra.draft;
  }
}
