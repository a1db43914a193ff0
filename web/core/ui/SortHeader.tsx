import { ArrowDown, ArrowUp, ArrowUpDown } from 'lucide-react';

export type SortDirection = 'ascending' | 'descending' | 'none';

/** A section's own class names for its sortable headers. */
export interface SortHeaderClasses {
  header?: string;
  button: string;
  idle: string;
}

/** A column header that sorts: its direction as `aria-sort` and an arrow, a click asks for the next order. */
export function SortHeader({ label, direction, classes, onSort }: { label: string; direction: SortDirection; classes: SortHeaderClasses; onSort: () => void }) {
  const icon =
    direction === 'ascending' ? (
      <ArrowUp size={13} aria-hidden="true" />
    ) : direction === 'descending' ? (
      <ArrowDown size={13} aria-hidden="true" />
    ) : (
      <ArrowUpDown size={13} aria-hidden="true" className={classes.idle} />
    );
  return (
    <th aria-sort={direction} className={classes.header}>
      <button type="button" className={classes.button} onClick={onSort}>
        {label}
        {icon}
      </button>
    </th>
  );
}
