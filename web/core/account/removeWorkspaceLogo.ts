import { apiDelete } from '../api/apiMethods';
import { API_ENDPOINTS } from '../api/endpoints';
import type { WorkspaceProfile } from './WorkspaceProfile';
import { workspaceProfileCache } from './workspaceProfileCache';

export async function removeWorkspaceLogo(workspaceId: string): Promise<WorkspaceProfile> {
  const profile = await apiDelete<WorkspaceProfile>(API_ENDPOINTS.workspaces.logo(encodeURIComponent(workspaceId)));
  workspaceProfileCache.write(workspaceId, { status: 'ready', profile });
  return profile;
}
