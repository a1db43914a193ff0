import { useMemo } from 'react';
import { useWorkspace } from '../workspace/useWorkspace';
import { activeOrOnlyWorkspace } from './activeOrOnlyWorkspace';

/** For screens that only need the active workspace's id and name. */
export function useActiveWorkspace(): { id: string; name: string } | null {
  const { workspaces, activeWorkspaceId } = useWorkspace();
  const workspace = activeOrOnlyWorkspace(workspaces, activeWorkspaceId);
  const id = workspace?.id;
  const name = workspace?.name;
  return useMemo(() => (id === undefined ? null : { id, name: name ?? '' }), [id, name]);
}
