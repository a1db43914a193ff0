import { ArrowDown, ArrowUp, ArrowUpDown } from 'lucide-react';
import type { ReactNode } from 'react';

export type SortDirection = 'ascending' | 'descending' | 'none';

/** A section's own class names for its sort buttons. */
export interface SortHeaderClasses {
  button: string;
  idle: string;
}

/** A column header that sorts: its direction as `aria-sort` and an arrow; a click, Enter or Space asks for the next order. */
export function SortHeader({
  label,
  direction,
  classes,
  className,
  title,
  onSort,
}: {
  label: ReactNode;
  direction: SortDirection;
  classes: SortHeaderClasses;
  className?: string;
  title?: string;
  onSort: () => void;
}) {
  const icon =
    direction === 'ascending' ? (
      <ArrowUp size={13} aria-hidden="true" />
    ) : direction === 'descending' ? (
      <ArrowDown size={13} aria-hidden="true" />
    ) : (
      <ArrowUpDown size={13} aria-hidden="true" className={classes.idle} />
    );
  return (
    <th aria-sort={direction} className={className} title={title}>
      <button type="button" className={classes.button} onClick={onSort}>
        {label}
        {icon}
      </button>
    </th>
  );
}
