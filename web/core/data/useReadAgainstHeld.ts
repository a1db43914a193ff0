import { useCallback } from 'react';
import { useApiSession } from '../session/ApiSessionContext';
import type { InventoryHostApi } from '../session/InventoryHostApi';
import { readAgainstHeld } from './readAgainstHeld';
import { sharedListKey } from './sessionKeys';
import { useSessionClient } from './useSessionClient';
import { useSessionScope } from './useSessionScope';

/**
 * The load of what the current store's sections share under a name (for a query, such as a page, when given
 * one): the read goes through a session whose GETs ask against the answers held, so a list the service says is
 * unchanged keeps the rows held.
 */
export function useReadAgainstHeld<Data, Query = undefined>(
  name: string,
  read: (session: InventoryHostApi | null, query: Query) => Promise<Data>,
): (query: Query) => Promise<Data> {
  const session = useApiSession();
  const client = useSessionClient();
  const scope = useSessionScope();
  return useCallback(
    (query: Query) => readAgainstHeld(client, sharedListKey(scope, name, query), session, (through) => read(through, query)),
    [client, scope, name, session, read],
  );
}
