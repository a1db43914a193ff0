import type { Query } from '@tanstack/react-query';
import { useEffect, useLayoutEffect, useRef } from 'react';
import { isSessionKey } from './sessionKeys';
import { useSessionClient } from './useSessionClient';

/**
 * Each time a section opens, checks again the session lists it shows (those its readers joined as it mounted),
 * and those shown above the sections (transit, the catalogue) once older than the limit: the rows held show at
 * once, and a list that changed is replaced.
 */
export function useCheckListsOnEntry(section: string) {
  const client = useSessionClient();
  const joined = useRef(new Set<Query>());
  const stopListening = useRef<(() => void) | null>(null);

  // Before the section's readers subscribe (in their effects, which run before this hook's own).
  useLayoutEffect(() => {
    joined.current = new Set();
    stopListening.current = client.getQueryCache().subscribe((event) => {
      if (event.type === 'observerAdded' && isSessionKey(event.query.queryKey)) joined.current.add(event.query);
    });
    return () => stopListening.current?.();
  }, [client, section]);

  useEffect(() => {
    stopListening.current?.();
    const shown = joined.current;
    void client.refetchQueries(
      { type: 'active', predicate: (query) => isSessionKey(query.queryKey) && (shown.has(query) || query.isStale()) },
      { cancelRefetch: false },
    );
  }, [client, section]);
}
