import { useEffect } from 'react';
import { isSessionKey } from './sessionKeys';
import { useSessionClient } from './useSessionClient';

/**
 * Each time a section opens, checks again every session list shown now (the section's and those above the
 * sections: transit, the catalogue): the rows held show at once, and a list that changed is replaced.
 */
export function useCheckListsOnEntry(section: string) {
  const client = useSessionClient();
  useEffect(() => {
    void client.refetchQueries({ type: 'active', predicate: (query) => isSessionKey(query.queryKey) }, { cancelRefetch: false });
  }, [client, section]);
}
