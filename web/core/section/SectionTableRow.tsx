import { memo, type KeyboardEvent, type MouseEvent } from 'react';
import { cellClassOf } from './cellClassOf';
import type { SectionColumn } from './SectionColumn';

/** How a section's rows look and open; keep the functions stable so rows stay memoised. */
export interface SectionRowLook<Row> {
  rowClassName?: string | ((row: Row) => string | undefined);
  /** Opens a row on a click anywhere outside its own buttons. */
  onActivate?: (row: Row) => void;
  /** Which rows open, where not every row does. */
  canActivate?: (row: Row) => boolean;
  /** Rows that open also take focus and open on Enter or Space. */
  focusableRows?: boolean;
}

interface Props<Row> extends SectionRowLook<Row> {
  row: Row;
  columns: readonly SectionColumn<Row, string>[];
}

const keepFromRow = (event: MouseEvent) => event.stopPropagation();

function SectionTableRowOf<Row>({ row, columns, rowClassName, onActivate, canActivate, focusableRows }: Props<Row>) {
  const open = onActivate && (canActivate?.(row) ?? true) ? () => onActivate(row) : undefined;
  const onKeyDown = (event: KeyboardEvent<HTMLTableRowElement>) => {
    if (event.target !== event.currentTarget || (event.key !== 'Enter' && event.key !== ' ')) return;
    event.preventDefault();
    open?.();
  };
  const keyboard = open && focusableRows;
  return (
    <tr
      className={typeof rowClassName === 'function' ? rowClassName(row) : rowClassName}
      tabIndex={keyboard ? 0 : undefined}
      onClick={open}
      onKeyDown={keyboard ? onKeyDown : undefined}
    >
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
