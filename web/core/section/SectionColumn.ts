import type { ReactNode } from 'react';

/** One column of a section table: its header, how a row fills its cell, and the section's own classes. */
export interface SectionColumn<Row, SortKey extends string = string> {
  key: string;
  header: ReactNode;
  /** A hint on the header, where the header text is short. */
  headerTitle?: string;
  cell: (row: Row) => ReactNode;
  /** Width and alignment, on the header and the cells. */
  className?: string;
  /** The cells' class where it differs from the header's. */
  cellClassName?: string | ((row: Row) => string | undefined);
  cellTitle?: (row: Row) => string | undefined;
  /** Set for a sortable column: the key the table's sort knows it by. */
  sortKey?: SortKey;
  /** The cell holds the row's own buttons, so a click there does not open the row. */
  actions?: boolean;
}
