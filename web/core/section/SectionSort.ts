import type { SortDirection, SortHeaderClasses } from './SortHeader';

/** How a table's sortable headers read the current order and ask for the next one. */
export interface SectionSort<SortKey extends string> {
  directionOf: (key: SortKey) => SortDirection;
  onSort: (key: SortKey) => void;
  classes: SortHeaderClasses;
}
