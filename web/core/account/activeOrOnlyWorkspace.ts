import type { Workspace } from '../workspace/Workspace';

/** The workspace whose id is the active one; without a choice, the only workspace when there is exactly one. */
export function activeOrOnlyWorkspace(workspaces: Workspace[], activeWorkspaceId: string | null): Workspace | undefined {
  return workspaces.find((workspace) => workspace.id === activeWorkspaceId) ?? (workspaces.length === 1 ? workspaces[0] : undefined);
}
