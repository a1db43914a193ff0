import { useEffect } from 'react';
import { isSessionKey } from './sessionKeys';
import { useSessionClient } from './useSessionClient';

/**
 * Reads again, in the background, the session's lists shown above the sections (the transit data, the catalogue)
 * that a write elsewhere or the age limit made stale, each time another section opens.
 */
export function useReadStaleOnOpen(section: string) {
  const client = useSessionClient();
  useEffect(() => {
    void client.refetchQueries(
      { type: 'active', predicate: (query) => isSessionKey(query.queryKey) && query.isStale() },
      { cancelRefetch: false },
    );
  }, [client, section]);
}
