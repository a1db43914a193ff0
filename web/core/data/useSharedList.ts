import { useCallback } from 'react';
import type { SectionData } from '../section/SectionData';
import { useSectionData } from '../section/useSectionData';
import { useApiSession } from '../session/ApiSessionContext';
import type { InventoryHostApi } from '../session/InventoryHostApi';
import type { Store } from '../session/Store';
import { useStore } from '../session/useStore';
import { readAgainstHeld } from './readAgainstHeld';
import { sharedListKey } from './sessionKeys';
import { useSessionClient } from './useSessionClient';
import { useSessionScope } from './useSessionScope';

/** Reads a whole list of a store; one function for each list, the same for all its readers. */
export type StoreListRead<Row> = (store: Store, session: InventoryHostApi | null) => Promise<Row[]>;

const NO_ROWS: never[] = [];

/**
 * A list of the current store, read once for the session under its name and shared by every section and dialog;
 * read again as a conditional read against what the session holds.
 */
export function useSharedList<Row>(name: string, read: StoreListRead<Row>, errorText: (failure: unknown) => string): SectionData<Row[]> {
  const session = useApiSession();
  const { currentStore } = useStore();
  const client = useSessionClient();
  const scope = useSessionScope();
  const load = useCallback(
    () => readAgainstHeld(client, sharedListKey(scope, name), session, (through) => read(currentStore, through)),
    [client, scope, name, read, currentStore, session],
  );
  return useSectionData<Row[]>({ load, empty: NO_ROWS, errorText, share: name });
}
