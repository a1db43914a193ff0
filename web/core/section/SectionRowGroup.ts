import type { ReactNode } from 'react';

/** Rows under a head row of their own (a `<tr>` with its `key`), such as the accounts of one type. */
export interface SectionRowGroup<Row> {
  head: ReactNode;
  rows: readonly Row[];
}
