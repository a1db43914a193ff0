import type { ReactNode } from 'react';
import type { SectionColumn } from './SectionColumn';
import type { SectionRowGroup } from './SectionRowGroup';
import type { SectionSort } from './SectionSort';
import { SectionTableRow, type SectionRowLook } from './SectionTableRow';
import { SortHeader } from './SortHeader';
import { useRowsInView } from './useRowsInView';

interface Props<Row, SortKey extends string> extends SectionRowLook<Row> {
  rows?: readonly Row[];
  /** Drawn instead of `rows`: each group under its own head row, every row at once (a grouped list is short). */
  groups?: readonly SectionRowGroup<Row>[];
  columns: readonly SectionColumn<Row, SortKey>[];
  /** A row's key; a page whose rows are replaced whole (a search) may key them by their place, so their elements are reused. */
  rowKey: (row: Row, index: number) => string;
  /** The section's table class, which its stylesheet styles. */
  className?: string;
  /** The frame's class where it is not `table-wrap`; `null` draws the table without a frame. */
  frame?: string | null;
  /** Classes the frame carries besides `table-wrap`. */
  frameClassName?: string;
  sort?: SectionSort<SortKey>;
  /** A single row across the table while there are no rows. */
  empty?: ReactNode;
}

const NO_ROWS: readonly never[] = [];

/** A section's table: the frame, a header per column (sortable where the column has a sort key), a row per item, drawn as they come into view. */
export function SectionTable<Row, SortKey extends string = string>({ rows = NO_ROWS, groups, columns, rowKey, className, frame = 'table-wrap', frameClassName, sort, empty, ...look }: Props<Row, SortKey>) {
  const inView = useRowsInView(rows);
  const row = (item: Row, index: number) => <SectionTableRow key={rowKey(item, index)} row={item} columns={columns} {...look} />;
  const table = (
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
              <th key={column.key} scope="col" className={column.className} title={column.headerTitle}>
                {column.header}
              </th>
            );
          })}
        </tr>
      </thead>
      <tbody>
        {groups
          ? groups.flatMap((group) => [group.head, ...group.rows.map(row)])
          : rows.length === 0 && empty !== undefined
            ? (
                <tr>
                  <td colSpan={columns.length}>{empty}</td>
                </tr>
              )
            : inView.rows.map(row)}
      </tbody>
    </table>
  );
  if (frame === null) return table;
  return (
    <div className={frameClassName ? `${frame} ${frameClassName}` : frame}>
      {table}
      {inView.end && !groups && <div ref={inView.end} className="section-table-end" aria-hidden="true" />}
    </div>
  );
}
