import type { AuditUnit, DataMismatch, UnexpectedScan } from '../rules/classicAuditTypes';
import { AUDIT_UNITS_PAGE_SIZE } from './auditPageLimits';

export type ClassificationFilter = 'All' | 'Verified' | 'Missing' | 'Unaccounted';
export type UnitTableVariant = 'verified' | 'missing' | 'unaccounted';

/** Units whose serial, SKU or product name holds the text, of the chosen classification. */
export function filterAuditUnits(units: AuditUnit[], text: string, classification: ClassificationFilter): AuditUnit[] {
  const needle = text.trim().toLowerCase();
  return units.filter(
    (unit) =>
      (classification === 'All' || unit.classification === classification.toLowerCase()) &&
      (!needle || [unit.store_serial, unit.sku, unit.product_name].some((field) => (field ?? '').toLowerCase().includes(needle))),
  );
}

// Text order, a missing value as empty.
const byText = <T,>(...keys: Array<(row: T) => string | null | undefined>) =>
  (left: T, right: T): number => {
    for (const key of keys) {
      const a = key(left) ?? '';
      const b = key(right) ?? '';
      if (a !== b) return a < b ? -1 : 1;
    }
    return 0;
  };

const UNIT_ORDER: Record<UnitTableVariant, (left: AuditUnit, right: AuditUnit) => number> = {
  verified: byText((unit) => unit.scanned_at, (unit) => unit.store_serial),
  missing: byText((unit) => unit.marked_at, (unit) => unit.store_serial),
  unaccounted: byText((unit) => unit.store_serial),
};

export const sortAuditUnits = (variant: UnitTableVariant, units: AuditUnit[]): AuditUnit[] => [...units].sort(UNIT_ORDER[variant]);
export const sortUnexpectedScans = (scans: UnexpectedScan[]): UnexpectedScan[] =>
  [...scans].sort(byText((scan) => scan.scanned_at, (scan) => scan.code));
export const sortDataMismatches = (rows: DataMismatch[]): DataMismatch[] =>
  [...rows].sort(byText((row) => row.sku, (row) => row.product_id));

export interface RowsPage<T> {
  rows: T[];
  pageIndex: number;
  pageCount: number;
}

/** One page of 50; an index outside the pages is moved inside. */
export function pageOfRows<T>(rows: T[], pageIndex: number): RowsPage<T> {
  const pageCount = Math.max(1, Math.ceil(rows.length / AUDIT_UNITS_PAGE_SIZE));
  const index = Math.min(Math.max(pageIndex, 0), pageCount - 1);
  return { rows: rows.slice(index * AUDIT_UNITS_PAGE_SIZE, (index + 1) * AUDIT_UNITS_PAGE_SIZE), pageIndex: index, pageCount };
}
