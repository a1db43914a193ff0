import type { ErrorVocabulary } from '../../../core/service/serviceErrorOf';
import { RepresentativeError, type RepresentativeErrorCode } from './RepresentativeError';

const CHANGED = { code: 'VERSION_CONFLICT', key: 'errors.conflict' } as const;

/**
 * How the representatives service's failures read: a taken e-mail apart, every other 409 as someone
 * else's change, and the team's own texts where its screens had them.
 */
export const REPRESENTATIVES_ERROR_VOCABULARY: ErrorVocabulary<RepresentativeErrorCode> = {
  namespace: 'representatives',
  create: (code, text, details) => new RepresentativeError(code, text, details),
  byStatus: { 409: 'VERSION_CONFLICT' },
  unreachableKey: 'errors.unreachable',
  byWireCode: {
    duplicate_email: { code: 'DUPLICATE_EMAIL', key: 'validation.emailTaken' },
    concurrency_conflict: CHANGED,
    stale_row_version: CHANGED,
    version_conflict: CHANGED,
    not_found: { key: 'errors.notFound' },
    forbidden: { key: 'errors.forbidden' },
  },
};
