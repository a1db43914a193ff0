import { memo, type MouseEvent } from 'react';
import { cellClassOf } from './cellClassOf';
import type { SectionColumn } from './SectionColumn';

interface Props<Row> {
  row: Row;
  columns: readonly SectionColumn<Row, string>[];
  className?: string;
  onActivate?: (row: Row) => void;
}

const keepFromRow = (event: MouseEvent) => event.stopPropagation();

function SectionTableRowOf<Row>({ row, columns, className, onActivate }: Props<Row>) {
  return (
    <tr className={className} onClick={onActivate ? () => onActivate(row) : undefined}>
      {columns.map((column) => (
        <td key={column.key} className={cellClassOf(column, row)} title={column.cellTitle?.(row)} onClick={column.actions ? keepFromRow : undefined}>
          {column.cell(row)}
        </td>
      ))}
    </tr>
  );
}

/** Memoised so typing in a section's search does not re-render rows whose data and columns stay the same. */
export const SectionTableRow = memo(SectionTableRowOf) as typeof SectionTableRowOf;
