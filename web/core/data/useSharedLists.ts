import { useCallback, useMemo } from 'react';
import { sharedListKey } from './sessionKeys';
import { useSessionClient } from './useSessionClient';
import { useSessionScope } from './useSessionScope';

export interface SharedLists {
  /** Puts what a write answered into a list the session holds; a list not read yet is left to its first read. */
  change: <Rows>(list: string, change: (rows: Rows) => Rows) => void;
  /** Marks a list a write may have changed without saying how: the next reader to open reads it again. */
  markStale: (list: string) => void;
}

/** The current store's shared lists, for a write that changes records of lists other than its section's. */
export function useSharedLists(): SharedLists {
  const client = useSessionClient();
  const scope = useSessionScope();
  const change = useCallback(
    <Rows,>(list: string, apply: (rows: Rows) => Rows) => {
      const key = sharedListKey(scope, list);
      if (client.getQueryData(key) !== undefined) client.setQueryData<Rows>(key, (rows) => (rows === undefined ? rows : apply(rows)));
    },
    [client, scope],
  );
  const markStale = useCallback(
    (list: string) => void client.invalidateQueries({ queryKey: sharedListKey(scope, list), refetchType: 'none' }),
    [client, scope],
  );
  return useMemo(() => ({ change, markStale }), [change, markStale]);
}
