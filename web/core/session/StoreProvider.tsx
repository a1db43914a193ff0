import { useCallback, useEffect, useMemo, useState, type ReactNode } from 'react';
import { API_ENDPOINTS } from '../api/endpoints';
import { useApiSession } from './ApiSessionContext';
import { DEMO_STORES, FALLBACK_STORE } from './demoStores';
import type { Location } from './Location';
import { locationToStore } from './locationToStore';
import { sessionRequest } from './sessionRequest';
import type { Store } from './Store';
import { StoreContext, type StoreContextValue } from './storeContextValue';

const SESSION_STORE_KEY = 'qmh_current_location';
const DEMO_STORE_KEY = 'qmh_current_store';

function readRemembered(key: string): string | null {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

function remember(key: string, id: string): void {
  try {
    localStorage.setItem(key, id);
  } catch {
    // The choice is just not kept across restarts.
  }
}

function chooseCurrent(stores: readonly Store[], rememberedId: string | null): Store {
  return stores.find((store) => store.id === rememberedId) ?? stores.find((store) => store.isPrimary) ?? stores[0];
}

/** The workspace's locations as stores (the demo stores without a session) and the current one. */
export function StoreProvider({ children }: { children: ReactNode }) {
  const session = useApiSession();
  const storageKey = session ? SESSION_STORE_KEY : DEMO_STORE_KEY;
  const [rememberedId, setRememberedId] = useState(() => readRemembered(storageKey));
  const [loaded, setLoaded] = useState<Store[] | null>(null);
  const [failed, setFailed] = useState(false);
  const [reloadCount, setReloadCount] = useState(0);

  useEffect(() => {
    if (!session) return;
    let current = true;
    setFailed(false);
    sessionRequest(API_ENDPOINTS.locations.list, session).then(
      (answer) => {
        if (current) setLoaded((Array.isArray(answer) ? (answer as Location[]) : []).map(locationToStore));
      },
      () => {
        if (current) setFailed(true);
      },
    );
    return () => {
      current = false;
    };
  }, [session, reloadCount]);

  const setCurrentStoreId = useCallback(
    (id: string) => {
      remember(storageKey, id);
      setRememberedId(id);
    },
    [storageKey],
  );
  const reload = useCallback(() => setReloadCount((count) => count + 1), []);

  const value = useMemo<StoreContextValue>(() => {
    const stores = session ? (loaded && loaded.length > 0 ? loaded : [FALLBACK_STORE]) : [...DEMO_STORES];
    return {
      stores,
      currentStore: chooseCurrent(stores, rememberedId),
      setCurrentStoreId,
      loading: session !== null && loaded === null && !failed,
      error: session !== null && failed && loaded === null,
      reload,
    };
  }, [session, loaded, failed, rememberedId, setCurrentStoreId, reload]);

  return <StoreContext.Provider value={value}>{children}</StoreContext.Provider>;
}
