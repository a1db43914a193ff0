import type { Workspace } from '../../../core/workspace/Workspace';

/** The workspace whose roster is shown: none while a choice is needed, else the active one, else the only one. */
export function rosterWorkspaceId(workspaces: readonly Workspace[], activeWorkspaceId: string | null, needsSelection: boolean): string | null {
  if (needsSelection) return null;
  if (activeWorkspaceId) return activeWorkspaceId;
  return workspaces.length === 1 ? workspaces[0].id : null;
}
