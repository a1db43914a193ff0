import { useEffect, useState, type ReactNode } from 'react';
import { SessionDataContext } from './SessionDataContext';
import { inScope, isSessionKey } from './sessionKeys';
import { createSessionQueryClient } from './sessionQueryClient';
import { useSessionScope } from './useSessionScope';
import { listenForWindowFocus } from './windowFocus';

/**
 * The lists of one signed-in session, shared by every section and dialog under it. Another store or workspace
 * drops the lists of the last one; leaving (signing out) drops them all.
 */
export function SessionDataProvider({ children }: { children: ReactNode }) {
  const [client] = useState(createSessionQueryClient);
  const scope = useSessionScope();

  useEffect(() => {
    client.removeQueries({ predicate: ({ queryKey }) => isSessionKey(queryKey) && !inScope(queryKey, scope) });
  }, [client, scope]);

  // Mounted, the cache hears the window regain focus.
  useEffect(() => {
    listenForWindowFocus();
    client.mount();
    return () => {
      client.unmount();
      client.clear();
    };
  }, [client]);

  return <SessionDataContext.Provider value={client}>{children}</SessionDataContext.Provider>;
}
