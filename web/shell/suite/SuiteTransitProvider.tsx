import { useMemo, type ReactNode } from 'react';
import { useApiSession } from '../../core/session/ApiSessionContext';
import { useStore } from '../../core/session/useStore';
import { TransitApi } from '../../features/logistics/transit/api/TransitApi';
import { TransitProvider } from '../../features/logistics/transit/provider/TransitProvider';

/** The transit provider around every section, for the current store: over the API with a session, local without. */
export function SuiteTransitProvider({ children }: { children: ReactNode }) {
  const session = useApiSession();
  const { currentStore } = useStore();
  const service = useMemo(() => (session ? new TransitApi(session, currentStore.apiLocationId) : null), [session, currentStore.apiLocationId]);
  // Not keyed by the store: that would mount the whole shell again; the provider reloads when its service changes.
  return <TransitProvider service={service}>{children}</TransitProvider>;
}
