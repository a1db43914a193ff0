import type { SectionData } from '../section/SectionData';
import type { StoreRead } from './useSharedRead';
import { useSharedRead } from './useSharedRead';

/** Reads a whole list of a store; one function for each list, the same for all its readers. */
export type StoreListRead<Row> = StoreRead<Row[]>;

const NO_ROWS: never[] = [];

/** A list of the current store, read once for the session under its name and shared by every section and dialog. */
export function useSharedList<Row>(name: string, read: StoreListRead<Row>, errorText: (failure: unknown) => string): SectionData<Row[]> {
  return useSharedRead<Row[]>(name, { read, empty: NO_ROWS, errorText });
}
