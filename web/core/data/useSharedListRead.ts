import { useCallback, useContext, useMemo } from 'react';
import { useApiSession } from '../session/ApiSessionContext';
import type { Store } from '../session/Store';
import { StoreContext } from '../session/storeContextValue';
import { readAgainstHeld } from './readAgainstHeld';
import { sharedListKey } from './sessionKeys';
import type { StoreListRead } from './useSharedList';
import { useSessionClient } from './useSessionClient';
import { useSessionScope } from './useSessionScope';

export interface SharedListRead<Row> {
  store: Store;
  /** The list the session holds when it is current, the read in flight when there is one, else a new read. */
  read: () => Promise<Row[]>;
}

/** A shared list of the current store for a read that builds on it rather than showing it; none outside a store. */
export function useSharedListRead<Row>(name: string, read: StoreListRead<Row>): SharedListRead<Row> | null {
  const client = useSessionClient();
  const scope = useSessionScope();
  const session = useApiSession();
  const store = useContext(StoreContext)?.currentStore;
  const readShared = useCallback(() => {
    const queryKey = sharedListKey(scope, name);
    return client.fetchQuery({ queryKey, queryFn: () => readAgainstHeld(client, queryKey, session, (through) => read(store!, through)) });
  }, [client, scope, name, read, store, session]);
  return useMemo(() => (store ? { store, read: readShared } : null), [store, readShared]);
}
