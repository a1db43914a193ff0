import { useCallback, useMemo, type ReactNode } from 'react';
import { useSectionData } from '../../../core/section/useSectionData';
import { useApiSession } from '../../../core/session/ApiSessionContext';
import { useStore } from '../../../core/session/useStore';
import { createTransitService } from '../api/createTransitService';
import type { TransitService } from '../api/TransitService';
import { TransitError } from '../model/TransitError';
import { transitText } from '../model/transitText';
import { loadTransitData } from './loadTransitData';
import { TransitContext, type TransitContextValue } from './TransitContextValue';
import { NO_TRANSIT_DATA } from './TransitData';
import { transitLookups } from './transitLookups';

const errorText = (failure: unknown) => (failure instanceof TransitError ? failure.message : transitText('errors.loadFailed'));

/**
 * The transit data of the current store for every section; reloads everything after each write. Without a
 * `service` (tests give one) it is the store's own, remote or local; another store or session gets a new one.
 */
export function TransitProvider({ service, children }: { service?: TransitService | null; children: ReactNode }) {
  const { currentStore } = useStore();
  const session = useApiSession();
  const active = useMemo(() => service ?? createTransitService(currentStore, session), [service, currentStore, session]);
  // Another store's service starts over: what the last one loaded is not this store's.
  const load = useCallback(() => loadTransitData(active, currentStore, session), [active, currentStore, session]);
  const { status, error, data, refresh, afterWrite } = useSectionData({ load, empty: NO_TRANSIT_DATA, errorText });

  const value = useMemo<TransitContextValue>(
    () => ({
      status,
      error,
      ...data,
      ...transitLookups(data),
      refresh,
      move: (input) => afterWrite(active.move(input)),
      createLocation: (name) => afterWrite(active.createLocation({ name })),
      renameLocation: (id, name) => afterWrite(active.renameLocation(id, { name })),
      deleteLocation: (id) => afterWrite(active.deleteLocation(id)),
    }),
    [status, error, data, refresh, afterWrite, active],
  );

  return <TransitContext.Provider value={value}>{children}</TransitContext.Provider>;
}
