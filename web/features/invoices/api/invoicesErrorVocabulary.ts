import type { ErrorVocabulary } from '../../../core/service/serviceErrorOf';
import { isEmailFailureReason } from '../model/emailFailureReasons';
import { InvoiceError, type InvoiceErrorCode } from './InvoiceError';

const countOf = (value: unknown): number => (typeof value === 'number' ? value : Number(value) || 0);

/**
 * How the invoices service's failures read: 409 is a refused change of state, except a stale row_version,
 * which every domain reads as CONFLICT; an e-mail failure keeps its reason, unknown reasons as the provider's.
 */
export const invoicesErrorVocabulary: ErrorVocabulary<InvoiceErrorCode> = {
  namespace: 'invoices',
  create: (code, text, details) => {
    if (code !== 'EMAIL_FAILED') return new InvoiceError(code, text, { details });
    const sent = details !== null && typeof details === 'object' ? (details as Record<string, unknown>).reason : undefined;
    const reason = isEmailFailureReason(sent) ? sent : 'provider_error';
    return new InvoiceError(code, { namespace: 'invoices', key: `emailReason.${reason}` }, { details, reason });
  },
  byStatus: { 409: 'INVALID_TRANSITION' },
  unreachableKey: 'serviceErrors.unreachable',
  byWireCode: {
    not_found: { key: 'serviceErrors.notFound' },
    invalid_transition: { key: 'serviceErrors.invalidTransition' },
    insufficient_stock: {
      key: 'serviceErrors.insufficientStock',
      values: (details) => ({ available: countOf(details.available), requested: countOf(details.requested) }),
    },
    email_delivery_failed: { code: 'EMAIL_FAILED', key: 'emailReason.provider_error' },
  },
};
