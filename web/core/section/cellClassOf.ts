import type { SectionColumn } from './SectionColumn';

/** A cell's class: its own where the column gives one, else the column's. */
export function cellClassOf<Row>(column: SectionColumn<Row, string>, row: Row): string | undefined {
  const own = typeof column.cellClassName === 'function' ? column.cellClassName(row) : column.cellClassName;
  return own ?? column.className;
}
