import type { UnexpectedScan } from '../rules/classicAuditTypes';
import { CELL, FIXED_CELL, ROW } from './auditPageStyles';
import { sortUnexpectedScans } from './auditUnitRows';
import { AuditTableSection } from './AuditTableSection';
import { displayStamp } from './displayStamp';

export function UnexpectedScansTable({ scans }: { scans: UnexpectedScan[] }) {
  return (
    <AuditTableSection title="Unexpected Scans" total={scans.length} shown={scans.length} headings={['Code', 'Scanned at', 'Scanned by']}>
      {sortUnexpectedScans(scans).map((scan, index) => (
        <tr key={`${scan.code}-${index}`} className={ROW}>
          <td className={`${FIXED_CELL} font-mono`}>{scan.code}</td>
          <td className={FIXED_CELL}>{displayStamp(scan.scanned_at)}</td>
          <td className={CELL}>{scan.scanned_by}</td>
        </tr>
      ))}
    </AuditTableSection>
  );
}
