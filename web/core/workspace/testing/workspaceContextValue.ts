import type { Workspace } from '../Workspace';
import type { WorkspaceContextValue } from '../WorkspaceContext';

/** The workspace provider's value once the list is loaded; a choice is needed with several and none active. */
export function workspaceContextValue(workspaces: Workspace[], activeWorkspaceId: string | null = workspaces[0]?.id ?? null): WorkspaceContextValue {
  return {
    workspaces,
    activeWorkspaceId,
    isMultiWorkspace: workspaces.length > 1,
    needsSelection: workspaces.length > 1 && activeWorkspaceId === null,
    isLoading: false,
    loaded: true,
    error: null,
    selectWorkspace: () => undefined,
    clearSelection: () => undefined,
    reload: async () => undefined,
  };
}
