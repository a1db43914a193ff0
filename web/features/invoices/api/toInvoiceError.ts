import { readApiFailure } from '../../../core/session/readApiFailure';
import { isEmailFailureReason } from '../model/emailFailureReasons';
import { invoiceText } from '../rules/invoiceText';
import { InvoiceError, type InvoiceErrorCode } from './InvoiceError';
import { invoiceMessage } from './invoiceMessages';

const CODE_BY_STATUS: Readonly<Record<number, InvoiceErrorCode>> = {
  400: 'VALIDATION',
  404: 'NOT_FOUND',
  409: 'INVALID_TRANSITION',
  422: 'VALIDATION',
};

/** A failure of either REST client as the invoices domain's error. */
export function toInvoiceError(failure: unknown): InvoiceError {
  if (failure instanceof InvoiceError) return failure;
  const { status, code, message, details } = readApiFailure(failure);
  if (status === undefined) return new InvoiceError('UNAVAILABLE', invoiceMessage('unreachable'));
  if (code === 'email_delivery_failed') {
    const sent = details !== null && typeof details === 'object' ? (details as Record<string, unknown>).reason : undefined;
    const reason = isEmailFailureReason(sent) ? sent : 'provider_error';
    return new InvoiceError('EMAIL_FAILED', invoiceText(`emailReason.${reason}`), { reason });
  }
  return new InvoiceError(CODE_BY_STATUS[status] ?? 'UNAVAILABLE', message);
}
