import type { ErrorVocabulary } from '../../../core/service/serviceErrorOf';
import { AuditError, type AuditErrorCode } from '../model/AuditError';

/** How the audits service's wire failures read: a closed count refuses every change. */
export const auditErrorVocabulary: ErrorVocabulary<AuditErrorCode> = {
  namespace: 'audit',
  create: (code, text, details) => new AuditError(code, text, details),
  byWireCode: {
    audit_closed: { code: 'INVALID_TRANSITION', key: 'errors.closed' },
    not_found: { key: 'errors.gone' },
  },
};
