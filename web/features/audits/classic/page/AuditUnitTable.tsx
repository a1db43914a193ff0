import { FOCUS_RING, SMALL_BUTTON } from '../../../../core/classic/classicButtons';
import type { AuditUnit } from '../rules/classicAuditTypes';
import { CELL, FIXED_CELL, ROW } from './auditPageStyles';
import type { RowsPage, UnitTableVariant } from './auditUnitRows';
import { AuditPager } from './AuditPager';
import { AuditTableSection } from './AuditTableSection';
import { displayStamp } from './displayStamp';

interface AuditUnitTableProps {
  title: string;
  variant: UnitTableVariant;
  total: number;
  filteredCount: number;
  page: RowsPage<AuditUnit>;
  onPrev: () => void;
  onNext: () => void;
  showActions: boolean;
  pendingSerial: string | null;
  onMarkMissing: (unit: AuditUnit) => void;
  onUndo: (unit: AuditUnit) => void;
}

const PRICE = new Intl.NumberFormat('en-US', { style: 'currency', currency: 'USD' });
const STAMP_HEADINGS: Record<UnitTableVariant, string[]> = { verified: ['Scanned at', 'Scanned by'], missing: ['Marked at', 'Marked by'], unaccounted: [] };

const stampCells = (variant: UnitTableVariant, unit: AuditUnit): Array<string | null> =>
  variant === 'verified' ? [displayStamp(unit.scanned_at), unit.scanned_by] : variant === 'missing' ? [displayStamp(unit.marked_at), unit.marked_by] : [];

export function AuditUnitTable(props: AuditUnitTableProps) {
  const { title, variant, page, showActions, pendingSerial } = props;
  const headings = ['Store serial', 'SKU', 'Product', 'Category', 'Price', ...STAMP_HEADINGS[variant], ...(showActions ? ['Actions'] : [])];
  return (
    <AuditTableSection
      title={title}
      total={props.total}
      shown={props.filteredCount}
      headings={headings}
      footer={
        <AuditPager
          tableTitle={title}
          pageIndex={page.pageIndex}
          canPrev={page.pageIndex > 0}
          canNext={page.pageIndex < page.pageCount - 1}
          onPrev={props.onPrev}
          onNext={props.onNext}
        />
      }
    >
      {page.rows.map((unit) => (
        <tr key={unit.store_serial} className={ROW}>
          <td className={`${FIXED_CELL} font-mono`}>{unit.store_serial}</td>
          <td className={FIXED_CELL}>{unit.sku}</td>
          <td className={CELL}>{unit.product_name}</td>
          <td className={CELL}>{unit.category}</td>
          <td className={FIXED_CELL}>{PRICE.format(unit.price ?? 0)}</td>
          {stampCells(variant, unit).map((text, index) => (
            <td key={index} className={FIXED_CELL}>
              {text}
            </td>
          ))}
          {showActions && (
            <td className={FIXED_CELL}>
              <UnitAction unit={unit} pending={pendingSerial === unit.store_serial} onMarkMissing={props.onMarkMissing} onUndo={props.onUndo} />
            </td>
          )}
        </tr>
      ))}
    </AuditTableSection>
  );
}

interface UnitActionProps {
  unit: AuditUnit;
  pending: boolean;
  onMarkMissing: (unit: AuditUnit) => void;
  onUndo: (unit: AuditUnit) => void;
}

function UnitAction({ unit, pending, onMarkMissing, onUndo }: UnitActionProps) {
  if (unit.classification === 'verified' || unit.scanned_at) return null;
  const marked = unit.marked_missing;
  return (
    <button
      type="button"
      className={`${SMALL_BUTTON} ${FOCUS_RING}`}
      disabled={pending}
      aria-label={`${marked ? 'Undo' : 'Mark missing'} ${unit.store_serial}`}
      onClick={() => (marked ? onUndo(unit) : onMarkMissing(unit))}
    >
      {marked ? 'Undo' : 'Mark missing'}
    </button>
  );
}
