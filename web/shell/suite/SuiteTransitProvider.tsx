import { useMemo, type ReactNode } from 'react';
import { useApiSession } from '../../core/session/ApiSessionContext';
import { useStore } from '../../core/session/useStore';
import { TransitApi } from '../../features/transit/api/TransitApi';
import { TransitProvider } from '../../features/transit/provider/TransitProvider';

/**
 * One transit provider for the whole suite: the REST service with a session, else the demo one. A new store gives
 * it a new service, which drops the old store's data; the shell itself is not remounted, so the store switcher
 * keeps its focus.
 */
export function SuiteTransitProvider({ children }: { children: ReactNode }) {
  const session = useApiSession();
  const { currentStore } = useStore();
  const service = useMemo(() => (session ? new TransitApi(session, currentStore.apiLocationId) : null), [session, currentStore.apiLocationId]);
  return <TransitProvider service={service}>{children}</TransitProvider>;
}
