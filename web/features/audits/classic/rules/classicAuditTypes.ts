/** The older audit page's shapes of the same audit paths. */
export interface AuditSummary {
  expected_total: number;
  verified_count: number;
  missing_count: number;
  unaccounted_count: number;
  unexpected_count: number;
  data_mismatch_count: number;
}

export const EMPTY_AUDIT_SUMMARY: AuditSummary = {
  expected_total: 0,
  verified_count: 0,
  missing_count: 0,
  unaccounted_count: 0,
  unexpected_count: 0,
  data_mismatch_count: 0,
};

export type AuditClassification = 'verified' | 'missing' | 'unaccounted';

export interface AuditUnit {
  expected_unit_id?: string;
  store_serial: string;
  sku: string;
  product_name: string;
  category: string;
  price: number;
  classification: AuditClassification | string;
  marked_missing: boolean;
  scanned_at: string | null;
  scanned_by: string | null;
  marked_at: string | null;
  marked_by: string | null;
}

export interface AuditHistoryRow {
  audit_id: string;
  audit_number: string | null;
  status: string;
  scope: string;
  category: string | null;
  started_at: string | null;
  completed_at: string | null;
  created_by: string | null;
  expected_total: number;
  verified_count: number;
  missing_count: number;
  unaccounted_count: number;
}

export interface UnexpectedScan {
  code: string;
  scanned_at: string | null;
  scanned_by: string | null;
}

export interface DataMismatch {
  product_id: string;
  sku: string;
  product_name: string;
  quantity: number;
  serial_count?: number;
}

export interface AuditDetail {
  audit_number: string | null;
  status: string;
  scope: string;
  category: string | null;
  started_at: string | null;
  completed_at: string | null;
  summary?: AuditSummary;
  verified?: AuditUnit[];
  missing?: AuditUnit[];
  unaccounted?: AuditUnit[];
  unexpected?: UnexpectedScan[];
  data_mismatches?: DataMismatch[];
}

export interface ScanOutcome {
  code: string;
  outcome: 'verified' | 'duplicate' | string;
  store_serial: string | null;
  sku: string | null;
  product_name: string | null;
  scanned_at: string | null;
}

export interface AuditUnitLists {
  verified: AuditUnit[];
  missing: AuditUnit[];
  unaccounted: AuditUnit[];
}
