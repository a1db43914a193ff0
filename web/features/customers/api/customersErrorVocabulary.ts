import type { ErrorVocabulary } from '../../../core/service/serviceErrorOf';
import { CustomerError, type CustomerErrorCode } from './CustomerError';

/** How the customers service's failures read: its own texts for a taken e-mail and a refused role, the shared ones else. */
export const CUSTOMERS_ERROR_VOCABULARY: ErrorVocabulary<CustomerErrorCode> = {
  namespace: 'customers',
  create: (code, text, details) => new CustomerError(code, text, details),
  byWireCode: {
    duplicate_email: { code: 'CONFLICT', key: 'errors.emailTaken' },
    forbidden: { key: 'errors.forbidden' },
  },
};
