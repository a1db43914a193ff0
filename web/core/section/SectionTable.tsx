import type { SectionColumn } from './SectionColumn';
import type { SectionSort } from './SectionSort';
import { SectionTableRow } from './SectionTableRow';
import { SortHeader } from './SortHeader';
import { useRowsInView } from './useRowsInView';

interface Props<Row, SortKey extends string> {
  rows: readonly Row[];
  columns: readonly SectionColumn<Row, SortKey>[];
  /** A row's key; a page whose rows are replaced whole (a search) may key them by their place, so their elements are reused. */
  rowKey: (row: Row, index: number) => string;
  /** The section's table class, which its stylesheet styles. */
  className: string;
  /** Classes the frame carries besides `table-wrap`. */
  frameClassName?: string;
  rowClassName?: string;
  sort?: SectionSort<SortKey>;
  /** Opens a row on a click anywhere outside its own buttons; keep it stable so rows stay memoised. */
  onActivate?: (row: Row) => void;
}

/** A section's table: the frame, a header per column (sortable where the column has a sort key), a row per item, drawn as they come into view. */
export function SectionTable<Row, SortKey extends string = string>({ rows, columns, rowKey, className, frameClassName, rowClassName, sort, onActivate }: Props<Row, SortKey>) {
  const inView = useRowsInView(rows);
  return (
    <div className={frameClassName ? `table-wrap ${frameClassName}` : 'table-wrap'}>
      <table className={className}>
        <thead>
          <tr>
            {columns.map((column) => {
              const { sortKey } = column;
              return sort && sortKey !== undefined ? (
                <SortHeader
                  key={column.key}
                  label={column.header}
                  title={column.headerTitle}
                  direction={sort.directionOf(sortKey)}
                  classes={sort.classes}
                  className={column.className}
                  onSort={() => sort.onSort(sortKey)}
                />
              ) : (
                <th key={column.key} className={column.className} title={column.headerTitle}>
                  {column.header}
                </th>
              );
            })}
          </tr>
        </thead>
        <tbody>
          {inView.rows.map((row, index) => (
            <SectionTableRow key={rowKey(row, index)} row={row} columns={columns} className={rowClassName} onActivate={onActivate} />
          ))}
        </tbody>
      </table>
      {inView.end && <div ref={inView.end} className="section-table-end" aria-hidden="true" />}
    </div>
  );
}
