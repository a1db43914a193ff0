import { useEffect, useMemo, useState, useSyncExternalStore, type ReactNode } from 'react';
import type { AppUpdateState } from './AppUpdateState';
import type { UpdaterClient } from './createUpdaterClient';
import { defaultUpdaterClient } from './defaultUpdaterClient';
import { UpdaterContext } from './UpdaterContext';

interface UpdaterProviderProps {
  children: ReactNode;
  /** Tests pass their own; the page runs the real one. */
  createClient?: () => UpdaterClient;
}

/** Runs the one updater of the application and provides its state. */
export function UpdaterProvider({ children, createClient = defaultUpdaterClient }: UpdaterProviderProps) {
  const [client] = useState(createClient);
  useEffect(() => client.start(), [client]);
  const snapshot = useSyncExternalStore(client.subscribe, client.getSnapshot, client.getSnapshot);
  const value = useMemo<AppUpdateState>(
    () => ({ ...snapshot, checkNow: client.checkNow, downloadAndApply: client.downloadAndApply, relaunchApp: client.relaunchApp }),
    [snapshot, client],
  );
  return <UpdaterContext.Provider value={value}>{children}</UpdaterContext.Provider>;
}
