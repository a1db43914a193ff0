import type { ErrorVocabulary } from '../../../core/service/serviceErrorOf';
import { WaiverError, type WaiverErrorCode } from './WaiverError';

// The fields the service names when it refuses a waiver, a signature or a void.
const REFUSED_FIELD_KEYS: Readonly<Record<string, string>> = {
  snapshot_customer_name: 'validation.customerName',
  invoice_id: 'serviceErrors.unknownInvoice',
  signer_name: 'signature.errors.signerName',
  signature_image: 'serviceErrors.signatureRefused',
  reason: 'drawer.reasonRequired',
};

/**
 * How the waivers service's failures read. Its refused steps name no state, and a waiver is refused a
 * step only once it is signed or voided.
 */
export const waiversErrorVocabulary: ErrorVocabulary<WaiverErrorCode> = {
  namespace: 'waivers',
  create: (code, text, details) => new WaiverError(code, text, details),
  byStatus: { 409: 'INVALID_TRANSITION' },
  unreachableKey: 'serviceErrors.unreachable',
  byWireCode: {
    concurrency_conflict: { code: 'CONFLICT', key: 'serviceErrors.conflict' },
    invalid_transition: { key: 'serviceErrors.signedOrVoided' },
    validation_error: { key: (details) => REFUSED_FIELD_KEYS[String(details.field)] ?? 'serviceErrors.refused' },
    not_found: { key: 'serviceErrors.notFound' },
  },
};
