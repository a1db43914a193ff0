import { useEffect, useState } from 'react';
import { apiGet } from '../../core/api/apiMethods';
import { API_ENDPOINTS } from '../../core/api/endpoints';
import type { ClassicInventorySummary } from '../../features/inventory/classic/api/ClassicInventorySummary';
import { launcherUpdatesOf, type LauncherUpdate } from './launcherUpdates';

/** The workspace's attention items, read once; figures that cannot be read leave their rows out. */
export function useLauncherUpdates(workspaceId: string | null | undefined): LauncherUpdate[] {
  const [updates, setUpdates] = useState<LauncherUpdate[]>([]);
  useEffect(() => {
    let current = true;
    setUpdates([]);
    apiGet<ClassicInventorySummary>(API_ENDPOINTS.statistics.inventorySummary)
      .then((summary) => current && setUpdates(launcherUpdatesOf(summary)))
      .catch(() => undefined);
    return () => {
      current = false;
    };
  }, [workspaceId]);
  return updates;
}
