import type { Workspace } from './Workspace';

/** The tenant to name: only with several workspaces and a choice among them; one workspace the service picks itself. */
export function tenantIdFor(workspaces: readonly Workspace[], activeId: string | null): string | null {
  if (workspaces.length <= 1 || !activeId) return null;
  return workspaces.some((workspace) => workspace.id === activeId) ? activeId : null;
}
