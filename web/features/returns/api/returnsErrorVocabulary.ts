import type { ErrorVocabulary } from '../../../core/service/serviceErrorOf';
import { returnStatusLabel } from '../model/returnLabels';
import { returnStatusFromWire } from '../model/returnWireStatus';
import { ReturnError, type ReturnErrorCode } from './ReturnError';

// The fields the service names when it refuses a new return; each field has its own text.
const REFUSED_FIELD_KEYS: Readonly<Record<string, string>> = {
  invoice_id: 'serviceErrors.invoiceRefused',
  tenant_inventory_id: 'serviceErrors.linkedInvoice',
  returned_quantity: 'serviceErrors.quantityRefused',
  replacement_product_id: 'serviceErrors.replacementRefused',
  replacement_quantity: 'serviceErrors.chooseReplacement',
};

const inSentence = (wire: unknown): string => {
  const status = typeof wire === 'string' ? returnStatusFromWire(wire) : undefined;
  return status ? returnStatusLabel(status).toLowerCase() : String(wire ?? '');
};

/** How the returns service's failures read: any other 409 is a step the return can't take. */
export const returnsErrorVocabulary: ErrorVocabulary<ReturnErrorCode> = {
  namespace: 'returns',
  create: (code, text, details) => new ReturnError(code, text, details),
  byStatus: { 409: 'INVALID_TRANSITION' },
  unreachableKey: 'serviceErrors.unreachable',
  byWireCode: {
    validation_error: { key: (details) => REFUSED_FIELD_KEYS[String(details.field)] ?? 'serviceErrors.refused' },
    // A step names where it came from and where it went; a refused deletion names neither.
    invalid_transition: {
      key: (details) => (details.from === undefined ? 'serviceErrors.deleteReceivedOnly' : 'serviceErrors.cannotMove'),
      values: (details) => ({ status: inSentence(details.from), target: inSentence(details.to) }),
    },
    insufficient_stock: { code: 'INSUFFICIENT_STOCK', key: 'serviceErrors.replacementShort', values: (details) => ({ count: Number(details.available ?? 0) }) },
    not_found: { key: 'serviceErrors.notFound' },
  },
};
