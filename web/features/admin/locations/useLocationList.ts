import { useCallback, useEffect, useRef, useState } from 'react';
import { useWorkspace } from '../../../core/workspace/useWorkspace';
import { listLocations } from './locationsApi';
import type { WorkspaceLocation } from './workspaceLocation';

/**
 * The active workspace's locations, active and archived. A failed load keeps the list shown before; a switch
 * of workspace clears it, and an answer for a workspace no longer active is dropped.
 */
export function useLocationList() {
  const { activeWorkspaceId, needsSelection } = useWorkspace();
  const [locations, setLocations] = useState<WorkspaceLocation[] | null>(null);
  const [loading, setLoading] = useState(true);
  const [loadFailed, setLoadFailed] = useState(false);
  const loadingFor = useRef<string | null>(null);

  const load = useCallback(async () => {
    if (needsSelection) {
      setLoading(false);
      return;
    }
    loadingFor.current = activeWorkspaceId;
    setLoading(true);
    setLoadFailed(false);
    try {
      const list = await listLocations();
      if (loadingFor.current === activeWorkspaceId) setLocations(Array.isArray(list) ? list : []);
    } catch {
      if (loadingFor.current === activeWorkspaceId) setLoadFailed(true);
    }
    if (loadingFor.current === activeWorkspaceId) setLoading(false);
  }, [activeWorkspaceId, needsSelection]);

  useEffect(() => {
    setLocations(null);
    void load();
  }, [load]);

  return { locations, loading, loadFailed, load, needsSelection };
}
