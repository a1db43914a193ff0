import { apiGet } from '../api/apiMethods';
import { API_ENDPOINTS } from '../api/endpoints';
import { loadLogoImage } from './loadLogoImage';
import type { WorkspaceProfile } from './WorkspaceProfile';
import { workspaceProfileCache } from './workspaceProfileCache';

const running = new Map<string, Promise<void>>();

async function fetchProfileAndLogo(workspaceId: string, received: WorkspaceProfile | undefined) {
  const profile = received ?? (await apiGet<WorkspaceProfile>(API_ENDPOINTS.workspaces.profile(encodeURIComponent(workspaceId))));
  // Without its logo a profile is still usable; the documents then show the name.
  const logo = profile.has_logo ? await loadLogoImage(workspaceId).catch(() => undefined) : undefined;
  return { profile, logo };
}

/**
 * Loads the profile (or takes the one just received) and its logo into the cache. One request per id at a time;
 * a passed-in profile starts a new load beside a running one, and the later write wins. Never rejects.
 */
export function loadWorkspaceProfile(workspaceId: string, received?: WorkspaceProfile): Promise<void> {
  const pending = running.get(workspaceId);
  if (pending && !received) return pending;

  const previous = workspaceProfileCache.read(workspaceId);
  // A refresh of a loaded profile never shows "loading".
  workspaceProfileCache.write(workspaceId, previous.profile ? previous : { ...previous, status: 'loading' });

  const load: Promise<void> = fetchProfileAndLogo(workspaceId, received)
    .then(
      ({ profile, logo }) => workspaceProfileCache.write(workspaceId, logo ? { status: 'ready', profile, logo } : { status: 'ready', profile }),
      (error: unknown) => workspaceProfileCache.write(workspaceId, { ...workspaceProfileCache.read(workspaceId), status: 'error', error }),
    )
    .finally(() => {
      if (running.get(workspaceId) === load) running.delete(workspaceId);
    });
  running.set(workspaceId, load);
  return load;
}
