import { useCallback, useEffect, useMemo, useSyncExternalStore } from 'react';
import { loadWorkspaceProfile } from './loadWorkspaceProfile';
import type { WorkspaceProfileEntry } from './WorkspaceProfileEntry';
import { workspaceProfileCache } from './workspaceProfileCache';

export type WorkspaceProfileState = WorkspaceProfileEntry & { refresh: () => Promise<void> };

/** The cached profile of a workspace; the first screen that shows an idle id starts its load. */
export function useWorkspaceProfile(workspaceId?: string | null): WorkspaceProfileState {
  const read = useCallback(() => workspaceProfileCache.read(workspaceId), [workspaceId]);
  const entry = useSyncExternalStore(workspaceProfileCache.subscribe, read, read);

  useEffect(() => {
    if (workspaceId && entry.status === 'idle') void loadWorkspaceProfile(workspaceId);
  }, [workspaceId, entry.status]);

  const refresh = useCallback(() => (workspaceId ? loadWorkspaceProfile(workspaceId) : Promise.resolve()), [workspaceId]);
  return useMemo(() => ({ ...entry, refresh }), [entry, refresh]);
}
