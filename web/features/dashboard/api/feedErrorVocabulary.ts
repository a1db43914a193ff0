import { ServiceError } from '../../../core/service/ServiceError';
import type { ServiceErrorKind } from '../../../core/service/ServiceErrorKind';
import type { ErrorVocabulary } from '../../../core/service/serviceErrorOf';

/** How the feed's failures read: the kit's shared texts, as the feed has no wire codes of its own. */
export const feedErrorVocabulary: ErrorVocabulary<ServiceErrorKind> = {
  namespace: 'dashboard',
  create: (code, text, details) => new ServiceError(code, text, details),
};
