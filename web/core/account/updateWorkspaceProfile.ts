import { apiPatch } from '../api/apiMethods';
import { API_ENDPOINTS } from '../api/endpoints';
import type { WorkspaceProfile } from './WorkspaceProfile';
import { workspaceProfileCache } from './workspaceProfileCache';

/** Saves the changes; the answer replaces the cached profile, the cached logo stays. */
export async function updateWorkspaceProfile(workspaceId: string, changes: Partial<WorkspaceProfile>): Promise<WorkspaceProfile> {
  const profile = await apiPatch<WorkspaceProfile>(API_ENDPOINTS.workspaces.update(encodeURIComponent(workspaceId)), changes);
  const { logo } = workspaceProfileCache.read(workspaceId);
  workspaceProfileCache.write(workspaceId, logo ? { status: 'ready', profile, logo } : { status: 'ready', profile });
  return profile;
}
