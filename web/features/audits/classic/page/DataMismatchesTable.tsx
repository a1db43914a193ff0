import type { DataMismatch } from '../rules/classicAuditTypes';
import { CELL, ROW } from './auditPageStyles';
import { sortDataMismatches } from './auditUnitRows';
import { AuditTableSection } from './AuditTableSection';

export function DataMismatchesTable({ rows }: { rows: DataMismatch[] }) {
  return (
    <AuditTableSection title="Data Mismatches" total={rows.length} shown={rows.length} headings={['SKU', 'Product', 'Quantity', 'Serial count']}>
      {sortDataMismatches(rows).map((row) => (
        <tr key={row.product_id} className={ROW}>
          <td className={CELL}>{row.sku}</td>
          <td className={CELL}>{row.product_name}</td>
          <td className={CELL}>{row.quantity}</td>
          <td className={CELL}>{row.serial_count ?? 0}</td>
        </tr>
      ))}
    </AuditTableSection>
  );
}
