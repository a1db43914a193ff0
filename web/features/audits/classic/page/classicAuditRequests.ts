import { classicGet, classicPost } from '../../../../core/classic/classicMethods';
import { API_ENDPOINTS } from '../../../../core/api/endpoints';
import type { AuditDetail, AuditHistoryRow, AuditSummary, AuditUnit, ScanOutcome } from '../rules/classicAuditTypes';
import { AUDIT_HISTORY_PAGE_SIZE } from './auditPageLimits';

export interface AuditHistoryPage {
  audits?: AuditHistoryRow[];
  last_evaluated_token?: string | null;
}

export interface StartedAudit extends Omit<AuditHistoryRow, 'expected_total' | 'verified_count' | 'missing_count' | 'unaccounted_count'> {
  summary?: AuditSummary;
}

export interface MarkMissingAnswer {
  unit?: AuditUnit;
  summary?: AuditSummary;
}

export interface CloseAnswer {
  status?: string;
  completed_at?: string | null;
  summary?: AuditSummary;
}

const { audits } = API_ENDPOINTS;

/** The older page's requests on the audit paths. */
export const classicAuditRequests = {
  history: (cursor: string | null) =>
    classicGet<AuditHistoryPage>(audits.list, { limit: AUDIT_HISTORY_PAGE_SIZE, ...(cursor ? { last_evaluated_key: cursor } : {}) }),
  start: (scope: 'all' | 'category', category: string) =>
    classicPost<StartedAudit>(audits.create, { scope, category: scope === 'category' ? category.trim() : null }),
  detail: (auditId: string) => classicGet<AuditDetail>(audits.get(auditId)),
  submitScan: (auditId: string, code: string) => classicPost<ScanOutcome>(audits.submitScan(auditId), { code }),
  markMissing: (auditId: string, unit: AuditUnit) =>
    classicPost<MarkMissingAnswer>(audits.markMissing(auditId), { expected_unit_id: unit.expected_unit_id ?? unit.store_serial }),
  close: (auditId: string, action: 'complete' | 'cancel') => classicPost<CloseAnswer>(audits[action](auditId)),
};
