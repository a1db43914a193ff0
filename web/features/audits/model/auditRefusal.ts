import { AuditError, type AuditErrorCode } from './AuditError';

/** A refusal of the local counts, with a text of the audit namespace. */
export function auditRefusal(code: AuditErrorCode, key: string, values?: Record<string, string | number>): AuditError {
  return new AuditError(code, { namespace: 'audit', key, values });
}
