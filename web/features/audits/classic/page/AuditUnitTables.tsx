import type { AuditUnit } from '../rules/classicAuditTypes';
import { filterAuditUnits, pageOfRows, sortAuditUnits, type UnitTableVariant } from './auditUnitRows';
import { AuditUnitFilters } from './AuditUnitFilters';
import { AuditUnitTable } from './AuditUnitTable';
import type { AuditSession } from './useAuditSession';
import type { useUnitMarks } from './useUnitMarks';
import type { UnitFilters } from './useUnitFilters';

const TABLES: Array<{ variant: UnitTableVariant; title: string; actions: boolean }> = [
  { variant: 'verified', title: 'Verified', actions: false },
  { variant: 'missing', title: 'Missing', actions: true },
  { variant: 'unaccounted', title: 'Unaccounted', actions: true },
];

interface AuditUnitTablesProps {
  session: AuditSession;
  filters: UnitFilters;
  marks: ReturnType<typeof useUnitMarks>;
}

/** The filters and the three unit tables, each filtered, sorted and paged on its own. */
export function AuditUnitTables({ session, filters, marks }: AuditUnitTablesProps) {
  const tables = TABLES.map((table) => {
    const units: AuditUnit[] = session.lists[table.variant];
    const filtered = sortAuditUnits(table.variant, filterAuditUnits(units, filters.text, filters.classification));
    return { ...table, units, filtered, page: pageOfRows(filtered, filters.pages[table.variant]) };
  });
  const anyUnits = tables.some((table) => table.units.length > 0);
  const noneMatch = anyUnits && tables.every((table) => table.filtered.length === 0);

  return (
    <>
      <AuditUnitFilters filters={filters} noneMatch={noneMatch} />
      {tables.map((table) => (
        <AuditUnitTable
          key={table.variant}
          title={table.title}
          variant={table.variant}
          total={table.units.length}
          filteredCount={table.filtered.length}
          page={table.page}
          onPrev={() => filters.setPage(table.variant, table.page.pageIndex - 1)}
          onNext={() => filters.setPage(table.variant, table.page.pageIndex + 1)}
          showActions={table.actions && session.isOpen}
          pendingSerial={marks.pendingSerial}
          onMarkMissing={(unit) => void marks.markMissing(unit)}
          onUndo={marks.undo}
        />
      ))}
    </>
  );
}
