import { useCallback, useEffect, useMemo, useRef, useState, type ReactNode } from 'react';
import { useApiSession } from '../../../core/session/ApiSessionContext';
import { useStore } from '../../../core/session/useStore';
import { createTransitService } from '../api/createTransitService';
import type { TransitService } from '../api/TransitService';
import { TransitError } from '../model/TransitError';
import { transitText } from '../model/transitText';
import { loadTransitData } from './loadTransitData';
import { TransitContext, type TransitContextValue, type TransitStatus } from './TransitContextValue';
import { NO_TRANSIT_DATA, type TransitData } from './TransitData';
import { transitLookups } from './transitLookups';

/**
 * The transit data of the current store for every section; reloads everything after each write. Without a
 * `service` (tests give one) it is the store's own, remote or local; another store or session gets a new one.
 */
export function TransitProvider({ service, children }: { service?: TransitService | null; children: ReactNode }) {
  const { currentStore } = useStore();
  const session = useApiSession();
  const active = useMemo(() => service ?? createTransitService(currentStore, session), [service, currentStore, session]);
  const [status, setStatus] = useState<TransitStatus>('loading');
  const [error, setError] = useState<string | null>(null);
  const [data, setData] = useState<TransitData>(NO_TRANSIT_DATA);
  // Only the newest load of this service may land; an older one finishing late is dropped.
  const latest = useRef(0);

  const refresh = useCallback(async () => {
    const ticket = ++latest.current;
    try {
      const loaded = await loadTransitData(active, currentStore, session);
      if (ticket !== latest.current) return;
      setData(loaded);
      setError(null);
      setStatus('ready');
    } catch (failure) {
      if (ticket !== latest.current) return;
      setError(failure instanceof TransitError ? failure.message : transitText('errors.loadFailed'));
      setStatus('error');
    }
  }, [active, currentStore, session]);

  // Another store's service: what the last one loaded is not this store's.
  useEffect(() => {
    setData(NO_TRANSIT_DATA);
    setError(null);
  }, [active]);

  useEffect(() => {
    setStatus('loading');
    void refresh();
  }, [refresh]);

  const value = useMemo<TransitContextValue>(() => {
    const afterWrite = async <T,>(write: Promise<T>): Promise<T> => {
      const result = await write;
      await refresh();
      return result;
    };
    return {
      status,
      error,
      ...data,
      ...transitLookups(data),
      refresh,
      move: (input) => afterWrite(active.move(input)),
      createLocation: (name) => afterWrite(active.createLocation({ name })),
      renameLocation: (id, name) => afterWrite(active.renameLocation(id, { name })),
      deleteLocation: (id) => afterWrite(active.deleteLocation(id)),
    };
  }, [status, error, data, refresh, active]);

  return <TransitContext.Provider value={value}>{children}</TransitContext.Provider>;
}
